/*
 * Exercises GameManager through a DataTestEnv, which supplies the preference store, clock,
 * resource files, log and recorded scene loads and shares. A test seeds state through prefUtils(),
 * raw prefs() or the manager's public fields, makes the call, then reads the result from those
 * same places. Order matters: resource files must be written before the load that reads them, and
 * the clock must be set before a due check. Where one case's saves would leak into the next, the
 * env is built inside the loop; the money and continue tables overwrite the stored value instead.
 */
#include "data/GameManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "DataTestEnv.h"
#include "data/DebugDefine.h"
#include "data/GameDefine.h"
#include "data/PrefUtils.h"

namespace {

using testing_support::DataTestEnv;

// The ids are exactly what chapterId() builds for 1 to 7, so the tests can clear chapters by
// number.
const char* SEVEN_CHAPTERS = R"({"chapterInfoList":[
    {"chapterId":"Chapter01"},{"chapterId":"Chapter02"},{"chapterId":"Chapter03"},
    {"chapterId":"Chapter04"},{"chapterId":"Chapter05"},{"chapterId":"Chapter06"},
    {"chapterId":"Chapter07"}]})";

// Works for one-digit numbers only: 3 gives "Chapter03", while 10 would give "Chapter010".
std::string chapterId(int n) {
    return "Chapter0" + std::to_string(n);
}

TEST(GameManager, StartsWithTheStateOfAFreshProcess) {
    DataTestEnv env;
    GameManager& manager = env.gameManager();
    EXPECT_TRUE(manager.userSendFlg);
    EXPECT_TRUE(manager.checkMailFlg);
    EXPECT_FALSE(manager.modeHard);
    EXPECT_FALSE(manager.battleFlg);
    EXPECT_EQ(manager.currentSaveId, "");
    // Stays null until load() picks the first light, so nothing may read through it before then.
    EXPECT_EQ(manager.currentLightInfo, nullptr);
    EXPECT_EQ(manager.continueRewardCnt, 0);
}

TEST(GameManager, MoneyStaysWithinItsRange) {
    DataTestEnv env;
    struct Case {
        int stored;
        // A pointer to member lets one table drive addMoney, subMoney and saveMoney, which all
        // take a single int.
        void (GameManager::*op)(int);
        int arg;
        int expected;
    };
    // Results are clamped to 0..999999 whichever way the limit is crossed: 999998 + 5 = 1000003
    // becomes 999999, 100 - 300 = -200 becomes 0, and adding -20 to 10 also ends at 0. The INT_MAX
    // and INT_MIN rows have true results that do not fit an int, so clamping the outcome of plain
    // int arithmetic would not be enough.
    const Case cases[] = {
        {999998, &GameManager::addMoney, 5, 999999},
        {100, &GameManager::subMoney, 300, 0},
        {100, &GameManager::subMoney, 100, 0},
        {0, &GameManager::addMoney, 999999, 999999},
        {999999, &GameManager::addMoney, 1, 999999},
        {10, &GameManager::addMoney, -20, 0},
        {0, &GameManager::saveMoney, -1, 0},
        {0, &GameManager::saveMoney, 1000000, 999999},
        {0, &GameManager::saveMoney, 1234, 1234},
        // what a save written elsewhere may hold
        {INT_MAX, &GameManager::addMoney, 5, 999999},
        {INT_MIN, &GameManager::subMoney, 5, 0},
        {10, &GameManager::subMoney, INT_MIN, 999999},
    };
    for (const auto& c : cases) {
        // Seeds through PrefUtils because the manager's own saveMoney clamps: INT_MAX would
        // already be 999999 before the operation under test ran.
        env.prefUtils().saveMoney(c.stored);
        (env.gameManager().*c.op)(c.arg);
        EXPECT_EQ(env.gameManager().getMoney(), c.expected) << c.stored << " " << c.arg;
    }
}

TEST(GameManager, ContinuesStayWithinTheirRange) {
    DataTestEnv env;
    // Columns are stored count, amount added and expected count. The range is 0..999: 996 + 5 =
    // 1001 becomes 999, and 3 - 2 gives 1 because a negative amount takes continues away. Stored
    // values far outside the range must come back to the nearest end without the sum overflowing.
    const std::tuple<int, int, int> cases[] = {
        {0, -1, 0},     {3, -2, 1}, {999, 1, 999},     {996, 5, 999},
        {0, 1000, 999}, {2, 0, 2},  {INT_MAX, 1, 999}, {INT_MIN, -1, 0},
    };
    for (auto [stored, add, expected] : cases) {
        env.prefUtils().saveContinueCnt(stored);
        env.gameManager().addContinueCnt(add);
        EXPECT_EQ(env.prefUtils().loadContinueCnt(), expected) << stored << " + " << add;
    }
}

TEST(GameManager, ClearedPrefixCounts) {
    struct Case {
        std::vector<int> normal;
        std::vector<int> hard;
        int normalCount;
        int hardCount;
    };
    // A count is the length of the unbroken run of cleared chapters from the start of the list.
    // Clearing 1, 2 and 4 gives 2 because 3 is missing, and clearing 2 and 3 gives 0 because the
    // first is missing. Normal and hard runs are counted apart, as the last row shows with 7 and
    // 3.
    const Case cases[] = {
        {{}, {}, 0, 0},
        {{1, 2, 4}, {}, 2, 0},
        {{2, 3}, {1}, 0, 1},
        {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 5}, 7, 3},
    };
    for (const auto& c : cases) {
        // Built anew for each case, since chapters cleared in one case would otherwise still count
        // in the next.
        DataTestEnv env;
        GameManager& manager = env.gameManager();
        // The file has to exist before loadChapterList() reads it; without it the chapter list
        // stays empty and there is no order to count along.
        env.writeResource("Chapter/chapterList.json", SEVEN_CHAPTERS);
        manager.loadChapterList();
        for (int n : c.normal) manager.clearChapter(chapterId(n), 1);
        for (int n : c.hard) manager.clearHardChapter(chapterId(n), 1);
        EXPECT_EQ(manager.clearChapterIndexNormal(), c.normalCount);
        EXPECT_EQ(manager.clearChapterIndexHard(), c.hardCount);
    }
}

TEST(GameManager, ClearRanksAndTheirTests) {
    DataTestEnv env;
    GameManager& manager = env.gameManager();
    // The tutorial lasts until Chapter01 has a normal clear, and a fresh store holds rank 0 for
    // it.
    EXPECT_TRUE(manager.isTutorial());
    EXPECT_FALSE(manager.isHardOpened());
    manager.clearChapter("Chapter01", 1);
    EXPECT_FALSE(manager.isTutorial());
    manager.clearHardChapter("Chapter07", 1);
    EXPECT_FALSE(manager.isHardOpened());  // only the normal clear opens hard mode
    manager.clearChapter("Chapter07", 3);  // any rank but 0 counts
    EXPECT_TRUE(manager.isHardOpened());

    // The two save methods below take only a rank. The chapter comes from currentChapterInfo, so
    // it must be set before they are called.
    manager.currentChapterInfo.chapterId = "Chapter04";
    manager.modeHard = true;
    manager.currentHardChapterClearSave(1);
    // Saving the clear also raises this flag, which stays up until goMainScene() resets it for the
    // next run.
    EXPECT_TRUE(manager.currentChapterClear);
    EXPECT_TRUE(manager.isClearHardChapter("Chapter04"));
    // A hard clear leaves the normal rank alone, so the two modes can never unlock each other's
    // checks.
    EXPECT_FALSE(manager.isClearChapter("Chapter04"));
    // The argument is not looked at: the current chapter in the current mode is.
    EXPECT_TRUE(manager.isClearCurrentModeChapter("Chapter06"));
    manager.modeHard = false;
    // Chapter01 does have a normal clear, yet the answer is false because Chapter04, the current
    // chapter, has none at this point.
    EXPECT_FALSE(manager.isClearCurrentModeChapter("Chapter01"));
    manager.currentChapterClearSave(1);
    EXPECT_EQ(env.prefUtils().loadChapterClearRank("Chapter04"), 1);
}

TEST(GameManager, BonusNeedsMoreThanTenHours) {
    struct Case {
        const char* stored;  // nullptr: never taken
        engine::LocalTime now;
        bool due;
    };
    // Stamps hold year, month, day, hour, minute and second in fourteen digits. The limit is
    // strict, so exactly ten hours is not enough. From 20:00 on 31 December to 06:30 the next
    // morning is 10 h 30 min, so the date has to take part in the difference. A stamp eight hours
    // ahead of now gives a negative wait and no bonus.
    const Case cases[] = {
        {nullptr, {2024, 1, 1, 12, 0, 0}, true},
        {"20240101020000", {2024, 1, 1, 12, 0, 0}, false},  // exactly 10 h
        {"20240101020000", {2024, 1, 1, 12, 0, 1}, true},   // 10 h and 1 s
        {"20240101020001", {2024, 1, 1, 12, 0, 0}, false},  // 9 h 59 min 59 s
        {"20231231200000", {2024, 1, 1, 6, 30, 0}, true},   // across the year
        {"20240101200000", {2024, 1, 1, 12, 0, 0}, false},  // clock set back
    };
    for (const auto& c : cases) {
        DataTestEnv env;
        // Written raw because saveLastBonusTime() can only stamp the current clock. With nullptr
        // the key stays unset and the default stamp from 2018 is loaded, which makes the bonus
        // due.
        if (c.stored) env.prefs().setString("KEY_LAST_BONAS_TIME", c.stored);
        env.clock().set(c.now);
        EXPECT_EQ(env.gameManager().isRewardBonus(), c.due) << (c.stored ? c.stored : "none");
    }
}

TEST(GameManager, GiftRestartsOnEachCalendarDay) {
    struct Case {
        const char* stored;
        int giftsThatDay;
        engine::LocalTime now;
        bool due;
        int countAfter;
    };
    // Five gifts is the limit for one calendar day: with 5 taken nothing is due, with 4 one still
    // is. A later date starts over at 0, even one second after a month ends. An earlier date is
    // not a new day, so after the clock goes back the count stays and the limit still applies: 5
    // blocks, 2 does not.
    const Case cases[] = {
        {nullptr, 0, {2024, 1, 1, 12, 0, 0}, true, 0},
        {"20240301080000", 5, {2024, 3, 1, 23, 59, 59}, false, 5},  // five gifts today
        {"20240301080000", 4, {2024, 3, 1, 23, 59, 59}, true, 4},
        {"20240301080000", 5, {2024, 3, 2, 0, 0, 0}, true, 0},    // just after midnight
        {"20240131235959", 5, {2024, 2, 1, 0, 0, 1}, true, 0},    // month boundary
        {"20231231120000", 5, {2024, 1, 1, 0, 0, 0}, true, 0},    // year boundary
        {"20240301080000", 5, {2024, 2, 28, 9, 0, 0}, false, 5},  // clock set back
        {"20240301080000", 2, {2024, 2, 28, 9, 0, 0}, true, 2},
    };
    for (const auto& c : cases) {
        DataTestEnv env;
        if (c.stored) env.prefs().setString("KEY_LAST_GIFT_TIME", c.stored);
        env.prefUtils().saveGiftGetCnt(c.giftsThatDay);
        env.clock().set(c.now);
        // isRewardGift() is more than a query: on a later day it also writes the count back to 0.
        // That is why the stored count is checked after this call, for example 5 becoming 0 just
        // past midnight.
        EXPECT_EQ(env.gameManager().isRewardGift(), c.due) << (c.stored ? c.stored : "none");
        EXPECT_EQ(env.prefUtils().loadGiftGetCnt(), c.countAfter);
    }
}

TEST(GameManager, DayNumbers) {
    // The number is year * 10000 + month * 100 + day, so the time of day has no influence.
    EXPECT_EQ(GameManager::convertDateTimeToDayInt({2019, 3, 3, 7, 5, 9}), 20190303);
    // Day numbers sort by date but their difference is not a number of days: 20240201 - 20240131
    // is 70 although the dates are one day apart. Use them only to compare.
    EXPECT_EQ(GameManager::convertDateTimeToDayInt({2024, 2, 1, 0, 0, 0}) -
                  GameManager::convertDateTimeToDayInt({2024, 1, 31, 0, 0, 0}),
              70);
}

TEST(GameManager, CountersGrowByOne) {
    DataTestEnv env;
    PrefUtils& prefs = env.prefUtils();
    GameManager& manager = env.gameManager();
    manager.addPlayCnt();
    manager.addPlayCnt();
    manager.addStartCnt();
    manager.addEndlessCnt();
    manager.addReviewCnt();
    // Gives the running total a start that differs from the day's count, so that addGiftGetCnt()
    // can be seen raising both: 0 to 1 and 10 to 11.
    prefs.saveGiftGetSumCnt(10);
    manager.addGiftGetCnt();
    EXPECT_EQ(prefs.loadPlayCnt(), 2);
    EXPECT_EQ(prefs.loadStartCnt(), 1);
    EXPECT_EQ(prefs.loadEndlessCnt(), 1);
    EXPECT_EQ(prefs.loadReviewClicked(), 1);
    EXPECT_EQ(prefs.loadGiftGetCnt(), 1);
    EXPECT_EQ(prefs.loadGiftGetSumCnt(), 11);
    prefs.savePlayCnt(INT_MAX);  // a save written elsewhere: the count stays, never wraps
    manager.addPlayCnt();
    EXPECT_EQ(prefs.loadPlayCnt(), INT_MAX);
}

TEST(GameManager, FirstStartFollowsTheDeviceAndGivesTwoContinues) {
    // A device code with a region, and a store in which Chapter01 is not cleared, which is what
    // makes load() treat this as a first start.
    DataTestEnv env("ja-JP");
    GameManager& manager = env.gameManager();
    env.writeResource("Chapter/chapterList.json", SEVEN_CHAPTERS);
    // Only the English texts exist. Japanese is still chosen and stored, while the light's name
    // falls back to English.
    env.writeResource("Lang/Common/english.txt", "STATUS_LIGHT_SINGLE_NAME\tSunbeam\n");
    manager.load();
    EXPECT_EQ(env.langUtils().getCurrentLang(), LangUtils::LANGUAGE::JAPANESE);
    EXPECT_EQ(env.prefUtils().loadLang(), LangUtils::LANGUAGE::JAPANESE);
    EXPECT_EQ(env.prefUtils().loadContinueCnt(), 2);
    // Stops the test here on a wrong size, because the lines below index the list up to 4.
    ASSERT_EQ(manager.lightInfoList.size(), 5u);
    const char* order[] = {"LightNormal", "LightCross", "Light3way", "LightSignal", "LightFlare"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager.lightInfoList[i]->id, order[i]);
    // Compares pointers: the current light is the list's own entry, so a change to one shows in
    // the other.
    EXPECT_EQ(manager.currentLightInfo, manager.lightInfoList[0]);
    EXPECT_EQ(manager.currentLightInfo->name, "Sunbeam");  // Japanese file missing
    EXPECT_EQ(manager.chapterList.chapterInfoList.size(), 7u);
}

TEST(GameManager, AfterTheTutorialTheStoredLanguageAndCountStay) {
    DataTestEnv env("ja");
    PrefUtils& prefs = env.prefUtils();
    GameManager& manager = env.gameManager();
    // Differs from the device language on purpose; otherwise a load() that wrongly followed the
    // device could not be told apart.
    prefs.saveLang(LangUtils::LANGUAGE::KOREA);
    // Ends the tutorial, and with it the first-start handling that would overwrite the language
    // and the continues.
    manager.clearChapter("Chapter01", 1);
    // Zero is a valid count for a player who has used up the continues, so load() must not refill
    // it. Only a negative one is replaced.
    prefs.saveContinueCnt(0);
    manager.load();
    EXPECT_EQ(env.langUtils().getCurrentLang(), LangUtils::LANGUAGE::KOREA);
    EXPECT_EQ(prefs.loadContinueCnt(), 0);
    prefs.saveContinueCnt(-4);  // a damaged count is restored to the default
    manager.load();
    EXPECT_EQ(prefs.loadContinueCnt(), GameDefine::CONTINUE_DEFAULT_CNT);
}

TEST(GameManager, MissingOrBrokenChapterListLeavesItEmpty) {
    DataTestEnv env;
    GameManager& manager = env.gameManager();
    manager.loadChapterList();
    EXPECT_TRUE(manager.chapterList.chapterInfoList.empty());
    // The id is a number where a string is needed. The entry is not skipped quietly: the list ends
    // up empty and the log names the spot by index and field.
    env.writeResource("Chapter/chapterList.json", R"({"chapterInfoList":[{"chapterId":7}]})");
    manager.loadChapterList();
    EXPECT_TRUE(manager.chapterList.chapterInfoList.empty());
    EXPECT_EQ(env.log().count("chapterInfoList[0].chapterId"), 1);
}

TEST(GameManager, LightUseMarksAreClearedTogether) {
    DataTestEnv env;
    GameManager& manager = env.gameManager();
    // Fills lightInfoList; with an empty list both loops below would pass without checking
    // anything.
    manager.load();
    for (auto& light : manager.lightInfoList) light->used = true;
    manager.initLightInfoUsed();
    for (auto& light : manager.lightInfoList) EXPECT_FALSE(light->used) << light->id;
}

TEST(GameManager, GoMainSceneResetsTheRunAndLoadsTheBattle) {
    DataTestEnv env;
    GameManager& manager = env.gameManager();
    env.writeResource("Lang/Chapter/Chapter02/english.txt", "S1\tThe gate creaks.\n");
    // Everything set from here on differs from its reset value, so each check after goMainScene()
    // proves that the field was really written.
    manager.currentChapterInfo.chapterId = "Chapter02";
    manager.continueRewardCnt = 3;
    manager.continueFlg = true;
    manager.currentChapterClear = true;
    manager.currentChapterFirstClear = true;
    manager.currentSaveId = "mid";
    // A negative count becomes 0 here, whereas load() replaces it with CONTINUE_DEFAULT_CNT.
    env.prefUtils().saveContinueCnt(-1);
    manager.goMainScene();
    EXPECT_EQ(manager.continueRewardCnt, 0);
    EXPECT_FALSE(manager.continueFlg);
    EXPECT_FALSE(manager.currentChapterClear);
    EXPECT_FALSE(manager.currentChapterFirstClear);
    EXPECT_EQ(manager.currentSaveId, "");
    EXPECT_EQ(env.prefUtils().loadContinueCnt(), 0);
    // The test never selects the chapter's story itself, so this text can only come from
    // goMainScene() loading it for currentChapterInfo.
    EXPECT_EQ(env.langUtils().GetChapterText("S1"), "The gate creaks.");
    ASSERT_EQ(env.scenes.size(), 1u);
    EXPECT_EQ(env.scenes[0].first, "MainScene");
    EXPECT_FLOAT_EQ(env.scenes[0].second, 1.0f);
}

TEST(GameManager, BossShortcutStartsAtTheBossCheckpoint) {
    DataTestEnv env;
    // Must be set before goMainScene(), which reads it while choosing the checkpoint and otherwise
    // leaves currentSaveId empty.
    env.state().debugDefine().DEBUG_SHORTCUT_BOSS = true;
    env.gameManager().goMainScene();
    EXPECT_EQ(env.gameManager().currentSaveId, "boss");
}

TEST(GameManager, GameOverShare) {
    DataTestEnv env;
    GameManager& manager = env.gameManager();
    env.writeResource("Lang/Common/english.txt", "SHARE_HASHTAG\t#Brellith\n");
    // Has to follow the file write, since Init() reads the common texts. Without the entry the
    // shared text would end in the key's name instead of the hashtag.
    env.langUtils().Init(LangUtils::LANGUAGE::ENGLISH);
    env.gameSettings().URL_BRELLITH_LANDING = "https://land";
    env.gameSettings().URL_BRELLITH_BLOG = "https://blog";

    manager.currentChapterInfo.chapterId = "Chapter03";
    // The two chapters take different paths: Chapter03 shares a picture and the landing address,
    // Chapter07 no picture and the blog address.
    EXPECT_TRUE(manager.isShareGameoverWithChapture());
    manager.shareGameover();
    manager.currentChapterInfo.chapterId = "Chapter07";
    EXPECT_FALSE(manager.isShareGameoverWithChapture());
    manager.shareGameover();

    ASSERT_EQ(env.shares.size(), 2u);
    EXPECT_EQ(env.shares[0].text,
              "R.I.P. in Chapter03. \n\nAndroid/iOS: https://land \n\n#Brellith");
    // The address travels inside the text, so the separate link field stays empty.
    EXPECT_EQ(env.shares[0].link, "");
    EXPECT_EQ(env.shares[0].image, (env.dataFolder() / "brellith_gameover.png").string());
    EXPECT_EQ(env.shares[1].text,
              "R.I.P. in Chapter07. \n\nAndroid/iOS: https://blog \n\n#Brellith");
    EXPECT_EQ(env.shares[1].image, "");
}

TEST(GameManager, CreateLightInfoFromTheTable) {
    DataTestEnv env;
    struct Case {
        const char* id;
        float speed;
        int attack, time, money;
        const char* img;
    };
    // Light prices and strengths are fixed data, so a change to the table in the game has to be
    // repeated here.
    const Case cases[] = {
        {"LightNormal", 2, 2, 0, 0, "lace_normal"},  {"LightCross", 1, 1, 60, 100, "lace_cross"},
        {"Light3way", 4, 5, 60, 150, "lace_3way"},   {"LightSignal", 3, 4, 45, 250, "lace_signal"},
        {"LightFlare", 2, 5, 10, 300, "lace_flare"},
    };
    for (const auto& c : cases) {
        LightInfo light = env.gameManager().createLightInfo(c.id);
        EXPECT_EQ(light.id, c.id);
        EXPECT_FLOAT_EQ(light.speed, c.speed) << c.id;
        EXPECT_EQ(light.attack, c.attack) << c.id;
        EXPECT_EQ(light.time, c.time) << c.id;
        EXPECT_EQ(light.money, c.money) << c.id;
        EXPECT_EQ(light.img, c.img) << c.id;
        EXPECT_FALSE(light.used);
    }
    // An unknown id is no error: the result keeps the id it was asked for, and the fields checked
    // here stay empty or zero. Callers have to notice that themselves.
    LightInfo unknown = env.gameManager().createLightInfo("LightMoon");
    EXPECT_EQ(unknown.id, "LightMoon");
    EXPECT_EQ(unknown.name, "");
    EXPECT_EQ(unknown.attack, 0);
    EXPECT_EQ(unknown.img, "");
}

}  // namespace
