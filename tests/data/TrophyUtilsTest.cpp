/*
 * Checks how the counters of one chapter run are collected, stored as text and compared with
 * trophy limits. A run starts with startGamePlayResult, the cnt methods raise its counters, and
 * saveClearResult merges it into the result stored for that chapter and mode. checkTrophy later
 * reads that stored text, not the run in progress. Each test that touches preferences builds its
 * own DataTestEnv.
 */
#include "data/TrophyUtils.h"

#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/GameManager.h"
#include "data/PrefUtils.h"
#include "data/Trophies.h"
#include "engine/data/JsonRecord.h"

namespace {

using testing_support::DataTestEnv;

// The array follows the order of the saved text, so {2, 0, 0, 5, 0, 0, 1} corresponds to
// "2_0_0_5_0_0_1".
void setCounts(GamePlayResult& r, std::array<int, 7> c) {
    r.girlDown = c[0];
    r.continueNum = c[1];
    r.umb = c[2];
    r.lightCrossNum = c[3];
    r.light3wayNum = c[4];
    r.lightAccNum = c[5];
    r.lightFlareNum = c[6];
}

// Plays a whole run in one call. The chapter has to be set on the game manager as well as in the
// record, because saveClearResult receives only the mode flag and saves nothing when the two
// disagree. Mode 1 is normal and 2 is hard.
void clearWith(DataTestEnv& env, const std::string& chapterId, bool hard,
               std::array<int, 7> counts) {
    env.gameManager().currentChapterInfo.chapterId = chapterId;
    env.trophyUtils().startGamePlayResult(chapterId, hard ? 2 : 1);
    // Set after the start, because starting fills umb from the equipped umbrella and would replace
    // the value wanted here.
    setCounts(*env.trophyUtils().gamePlayResult, counts);
    env.trophyUtils().saveClearResult(hard);
}

TEST(TrophyUtils, StartTakesTheEquippedUmbrella) {
    DataTestEnv env;
    TrophyUtils& trophies = env.trophyUtils();
    // Each case is A equipped, B equipped, expected umb: 0 for neither, 1 for A, 2 for B. With
    // both flags set A wins, giving 1.
    const std::tuple<int, int, int> cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 1}};
    for (auto [a, b, umb] : cases) {
        env.prefUtils().saveUmb_A_Equip(a);
        env.prefUtils().saveUmb_B_Equip(b);
        trophies.startGamePlayResult("Chapter02", 2);
        ASSERT_TRUE(trophies.gamePlayResult);
        EXPECT_EQ(trophies.gamePlayResult->umb, umb);
        EXPECT_EQ(trophies.gamePlayResult->chapterId, "Chapter02");
        EXPECT_EQ(trophies.gamePlayResult->mode, 2);
        EXPECT_EQ(trophies.gamePlayResult->girlDown, 0);
    }
    trophies.clearGamePlayResult();
    EXPECT_FALSE(trophies.gamePlayResult);
    trophies.cntGirlDown();  // outside a run: nothing to count, nothing breaks
}

TEST(TrophyUtils, CountersStopAtNinetyNine) {
    DataTestEnv env;
    TrophyUtils& trophies = env.trophyUtils();
    trophies.startGamePlayResult("Chapter01", 1);
    // Six calls more than the cap: the counter must stay at 99 rather than reach 105 or wrap.
    for (int i = 0; i < 105; ++i) trophies.cntLightCross();
    trophies.cntGirlDown();
    trophies.cntContinue();
    trophies.cntLight3way();
    trophies.cntLightAcc();
    trophies.cntLightFlare();
    trophies.cntLightFlare();
    // The third field is the umbrella, which no cnt method here touches; the two flare calls give
    // the final 2.
    EXPECT_EQ(trophies.createSaveString(), "1_1_0_99_1_1_2");
}

TEST(TrophyUtils, ClampBounds) {
    EXPECT_EQ(TrophyUtils::Clamp(-1, 0, 99), 0);
    EXPECT_EQ(TrophyUtils::Clamp(100, 0, 99), 99);
    EXPECT_EQ(TrophyUtils::Clamp(42, 0, 99), 42);
}

TEST(TrophyUtils, ClearsKeepTheBestOfEachCounter) {
    DataTestEnv env;
    PrefUtils& prefs = env.prefUtils();
    clearWith(env, "Chapter03", false, {2, 0, 0, 5, 0, 0, 1});
    EXPECT_EQ(prefs.loadChapterResult("Chapter03", 1), "2_0_0_5_0_0_1");
    clearWith(env, "Chapter03", false, {0, 3, 1, 9, 0, 0, 0});
    // Each field keeps the lower of the stored and new values: 2 and 0 give 0, 5 and 9 give 5, 1
    // and 0 give 0. The result can therefore mix several runs, and no single run need have reached
    // it.
    EXPECT_EQ(prefs.loadChapterResult("Chapter03", 1), "0_0_0_5_0_0_0");
    EXPECT_EQ(prefs.loadChapterResult("Chapter03", 2), "");  // hard mode untouched
    // Nothing is stored for hard mode yet, so the first clear goes in unchanged instead of being
    // compared with zeros.
    clearWith(env, "Chapter03", true, {4, 4, 2, 4, 4, 4, 4});
    EXPECT_EQ(prefs.loadChapterResult("Chapter03", 2), "4_4_2_4_4_4_4");
}

// A fresh record holds zeros, and merging one would lower the stored 1 and 2 to 0. The unchanged
// text at the end thus shows that all three saves were ignored: the record must exist and match
// both the current chapter and the cleared mode.
TEST(TrophyUtils, AClearWithoutItsOwnRunRecordKeepsTheStoredResult) {
    DataTestEnv env;
    TrophyUtils& trophies = env.trophyUtils();
    clearWith(env, "Chapter02", false, {1, 0, 0, 2, 0, 0, 0});
    env.gameManager().currentChapterInfo.chapterId = "Chapter02";
    trophies.clearGamePlayResult();
    trophies.saveClearResult(false);  // no record at all
    trophies.startGamePlayResult("Chapter03", 1);
    trophies.saveClearResult(false);  // another chapter's record
    trophies.startGamePlayResult("Chapter02", 2);
    trophies.saveClearResult(false);  // the other mode's record
    EXPECT_EQ(env.prefUtils().loadChapterResult("Chapter02", 1), "1_0_0_2_0_0_0");
}

TEST(TrophyUtils, LoadGamePlay) {
    testing_support::LogCapture log;
    auto parsed = TrophyUtils::loadGamePlay("1_0_1_3_0_0_7");
    ASSERT_TRUE(parsed);
    GamePlayResult expected;
    setCounts(expected, {1, 0, 1, 3, 0, 0, 7});
    EXPECT_EQ(*parsed, expected);  // no chapter, mode 0
    EXPECT_FALSE(TrophyUtils::loadGamePlay(""));
    EXPECT_FALSE(TrophyUtils::loadGamePlay("1_0_1"));
    EXPECT_FALSE(TrophyUtils::loadGamePlay("1_0_x_3_0_0_7"));
    // Three texts were refused above, but only two of the refusals are reported in the log.
    EXPECT_EQ(log.count("unreadable play result"), 2);
}

TEST(TrophyUtils, SingleLimitRule) {
    // Each case is result, limit, expected. A limit of -1 accepts everything, so 99 passes;
    // otherwise the result may equal the limit but not exceed it, so 3 passes against 3 and 4 does
    // not.
    const std::tuple<int, int, bool> cases[] = {{0, 0, true}, {1, 0, false}, {99, -1, true},
                                                {3, 3, true}, {4, 3, false}, {-1, 0, true}};
    for (auto [result, limit, ok] : cases) {
        EXPECT_EQ(TrophyUtils::checkCondition(result, limit), ok) << result << " " << limit;
    }
}

TEST(TrophyUtils, TrophyChecks) {
    DataTestEnv env;
    TrophyUtils& trophies = env.trophyUtils();
    PrefUtils& prefs = env.prefUtils();
    // The mode in each entry selects which stored result is checked. The first entry names one
    // limit and leaves the rest to their defaults; the second has to switch every limit off
    // explicitly with -1.
    Trophies file = engine::readJson<Trophies>(R"({"trophyList":[
        {"title":"Untouched","mode":1,"girlDownMax":0},
        {"title":"Any hard","mode":2,"girlDownMax":-1,"continueNumMax":-1,"umbMax":-1,
         "lightCrossNumMax":-1,"light3wayNumMax":-1,"lightAccNumMax":-1,"lightFlareNumMax":-1}
    ]})");
    ASSERT_EQ(file.trophyList.size(), 2u);
    const TrophyInfo& untouched = file.trophyList[0];
    const TrophyInfo& anyHard = file.trophyList[1];
    EXPECT_EQ(untouched.continueNumMax, 0);  // absent limit demands zero

    EXPECT_FALSE(trophies.checkTrophy(untouched, "Chapter02"));  // no result yet
    prefs.saveChapterResult("Chapter02", 1, "0_0_0_0_0_0_0");
    EXPECT_TRUE(trophies.checkTrophy(untouched, "Chapter02"));
    // A single flare is enough to fail, through a limit the JSON never mentions.
    prefs.saveChapterResult("Chapter02", 1, "0_0_0_0_0_0_1");
    EXPECT_FALSE(trophies.checkTrophy(untouched, "Chapter02"));

    // One knock-down in the first chapter is forgiven.
    prefs.saveChapterResult("Chapter01", 1, "1_0_0_0_0_0_0");
    EXPECT_TRUE(trophies.checkTrophy(untouched, "Chapter01"));
    prefs.saveChapterResult("Chapter01", 1, "2_0_0_0_0_0_0");
    EXPECT_FALSE(trophies.checkTrophy(untouched, "Chapter01"));

    // Even with no limits at all a trophy needs a stored clear in its mode.
    EXPECT_FALSE(trophies.checkTrophy(anyHard, "Chapter05"));
    prefs.saveChapterResult("Chapter05", 2, "99_99_2_99_99_99_99");
    EXPECT_TRUE(trophies.checkTrophy(anyHard, "Chapter05"));
}

}  // namespace
