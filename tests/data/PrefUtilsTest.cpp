/*
 * Checks PrefUtils, the typed layer over a PrefsStore: which key each save uses, what a load gives
 * when nothing is stored, and how odd stored values are read. Most tests write through one layer
 * and read through the other, so that a wrong key cannot hide behind a matching save and load. The
 * last tests cover flushing to disk with save() and working with no store at all.
 */
#include "data/PrefUtils.h"

#include <functional>

#include <gtest/gtest.h>

#include "DataTestEnv.h"

namespace {

using testing_support::DataTestEnv;

TEST(PrefUtils, FreshStoreGivesEveryDefault) {
    DataTestEnv env;
    struct IntCase {
        const char* name;
        // Takes plain member functions as they are; loads that need an id are wrapped in a lambda
        // that supplies one.
        std::function<int(const PrefUtils&)> load;
    };
    const IntCase ints[] = {
        {"money", &PrefUtils::loadMoney},
        {"continues", &PrefUtils::loadContinueCnt},
        {"light", [](const PrefUtils& p) { return p.loadLightCnt("LightCross"); }},
        {"clear", [](const PrefUtils& p) { return p.loadChapterClearRank("Chapter01"); }},
        {"hard clear", [](const PrefUtils& p) { return p.loadHardChapterClearRank("Chapter01"); }},
        {"plays", &PrefUtils::loadPlayCnt},
        {"starts", &PrefUtils::loadStartCnt},
        {"endless", &PrefUtils::loadEndlessCnt},
        {"review", &PrefUtils::loadReviewClicked},
        {"gifts today", &PrefUtils::loadGiftGetCnt},
        {"gifts total", &PrefUtils::loadGiftGetSumCnt},
    };
    for (const auto& c : ints) EXPECT_EQ(c.load(env.prefUtils()), 0) << c.name;

    struct BoolCase {
        const char* name;
        std::function<bool(const PrefUtils&)> load;
    };
    const BoolCase bools[] = {
        {"book", [](const PrefUtils& p) { return p.loadBookOpened("EnemyBat"); }},
        {"code", [](const PrefUtils& p) { return p.loadCode("1234"); }},
        {"umbrella A", &PrefUtils::loadUmb_A_Equip},
        {"umbrella B", &PrefUtils::loadUmb_B_Equip},
        {"gift button", &PrefUtils::loadGiftBtnClicked},
        {"push setting", &PrefUtils::loadPushSettingOpened},
        {"reduce flashing", &PrefUtils::loadReduceFlash},
    };
    for (const auto& c : bools) EXPECT_FALSE(c.load(env.prefUtils())) << c.name;

    EXPECT_EQ(env.prefUtils().loadMailVersion(), "0.0");
    // A stamp far in the past makes the first bonus and the first gift due without a special case
    // for "never taken".
    EXPECT_EQ(env.prefUtils().loadLastBonusTime(), "20180101000000");
    EXPECT_EQ(env.prefUtils().loadLastGiftTime(), "20180101000000");
    // 10 is ENGLISH.
    EXPECT_EQ(static_cast<int>(env.prefUtils().loadLang()), 10);
    EXPECT_EQ(env.prefUtils().loadUserId(), "");
    EXPECT_EQ(env.prefUtils().loadPushToken(), "");
    EXPECT_EQ(env.prefUtils().loadChapterResult("Chapter01", 1), "");
}

TEST(PrefUtils, KeyComposers) {
    struct Case {
        std::string composed;
        std::string expected;
    };
    // Normal and hard ranks have separate prefixes, so one chapter holds both. A result key ends
    // in a number after the chapter, which lets one chapter keep several results.
    const Case cases[] = {
        {PrefUtils::getLightKey("LightCross"), "KEY_LIGHT_CNT_LightCross"},
        {PrefUtils::getChapterClearRankKey("Chapter03"), "KEY_CHAPTER_CLEAR_Chapter03"},
        {PrefUtils::getHardChapterClearRankKey("Chapter03"), "KEY_CHAPTER_HARD_CLEAR_Chapter03"},
        {PrefUtils::getBookKey("EnemyWalf"), "KEY_BOOK_OPEN_EnemyWalf"},
        {PrefUtils::getCodeKey("00001234"), "KEY_CODE_00001234"},
        {PrefUtils::getChapterResultKey("Chapter01", 1), "KEY_CHAPTER_RESULT_Chapter01_1"},
        {PrefUtils::getChapterResultKey("Chapter01", 2), "KEY_CHAPTER_RESULT_Chapter01_2"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.composed, c.expected);
    // The constant is only the prefix, including the final underscore; the light's id has to be
    // appended.
    EXPECT_EQ(PrefUtils::KEY_LIGHT_CNT, "KEY_LIGHT_CNT_");
}

// Each save lands under its exact key, so saves of earlier builds and other tools line up.
TEST(PrefUtils, IntegerSavesUseTheirKeys) {
    DataTestEnv env;
    struct Case {
        std::function<void(PrefUtils&, int)> save;
        std::string key;
    };
    const Case cases[] = {
        {&PrefUtils::saveMoney, "KEY_MONEY"},
        {&PrefUtils::saveContinueCnt, "KEY_CONTINUE_CNT"},
        {[](PrefUtils& p, int v) { p.saveLightCnt("Light3way", v); }, "KEY_LIGHT_CNT_Light3way"},
        {[](PrefUtils& p, int v) { p.saveChapterClearRank("Chapter02", v); },
         "KEY_CHAPTER_CLEAR_Chapter02"},
        {[](PrefUtils& p, int v) { p.saveHardChapterClearRank("Chapter02", v); },
         "KEY_CHAPTER_HARD_CLEAR_Chapter02"},
        {[](PrefUtils& p, int v) { p.saveLang(static_cast<LangUtils::LANGUAGE>(v)); }, "KEY_LANG"},
        {[](PrefUtils& p, int v) { p.saveBookOpened("EnemyBat", v); }, "KEY_BOOK_OPEN_EnemyBat"},
        {[](PrefUtils& p, int v) { p.saveCode("4321", v); }, "KEY_CODE_4321"},
        {&PrefUtils::savePlayCnt, "KEY_PLAY_CNT"},
        {&PrefUtils::saveStartCnt, "KEY_START_CNT"},
        {&PrefUtils::saveEndlessCnt, "KEY_ENDLESS_CNT"},
        {&PrefUtils::saveReviewClicked, "KEY_REVIEW_CLICKED"},
        {&PrefUtils::saveUmb_A_Equip, "KEY_UMB_A_EQUIP"},
        {&PrefUtils::saveUmb_B_Equip, "KEY_UMB_B_EQUIP"},
        {&PrefUtils::saveGiftGetCnt, "KEY_GIFT_GET_CNT"},
        {&PrefUtils::saveGiftGetSumCnt, "KEY_GIFT_GET_SUM_CNT"},
        {&PrefUtils::saveGiftBtnClicked, "KEY_GIFT_BTN_CLICKED"},
        {&PrefUtils::savePushSettingOpened, "KEY_PUSH_SETTING_OPENED"},
        {&PrefUtils::saveReduceFlash, "KEY_REDUCE_FLASH"},
        {&PrefUtils::saveVolumeBgm, "KEY_VOLUME_BGM"},
        {&PrefUtils::saveVolumeSe, "KEY_VOLUME_SE"},
    };
    // Rises by one with each case, so saves see far more than 0 and 1. None of them adjusts the
    // number: saveReduceFlash gets 19 and stores 19, and saveVolumeSe stores 21 although the
    // largest step is 10. Limits are applied when loading.
    int value = 1;
    for (const auto& c : cases) {
        c.save(env.prefUtils(), value);
        // The default of -1 is never saved here, so a save that went to another key shows up as
        // -1.
        EXPECT_EQ(env.prefs().getInt(c.key, -1), value) << c.key;
        ++value;
    }
}

// Full until chosen; a number from elsewhere (an old or edited store) loads as the nearest end.
TEST(PrefUtils, VolumesLoadFullByDefaultAndWithinTheirSteps) {
    DataTestEnv env;
    EXPECT_EQ(env.prefUtils().loadVolumeBgm(), PrefUtils::VOLUME_MAX);
    EXPECT_EQ(env.prefUtils().loadVolumeSe(), PrefUtils::VOLUME_MAX);
    // Pairs of stored and loaded volume. 0 is a real choice and must not be taken for "not set",
    // which would load as full.
    const std::pair<int, int> cases[] = {{0, 0}, {4, 4}, {10, 10}, {11, 10}, {-3, 0}};
    for (auto [stored, loaded] : cases) {
        // Written to the store directly, as a number from elsewhere would arrive.
        env.prefs().setInt("KEY_VOLUME_BGM", stored);
        env.prefs().setInt("KEY_VOLUME_SE", stored);
        EXPECT_EQ(env.prefUtils().loadVolumeBgm(), loaded) << stored;
        EXPECT_EQ(env.prefUtils().loadVolumeSe(), loaded) << stored;
    }
}

TEST(PrefUtils, StringSavesUseTheirKeys) {
    DataTestEnv env;
    env.prefUtils().saveUserId("u123");
    // Kept as text, so the leading zeros survive.
    env.prefUtils().saveMailVersion("0012");
    env.prefUtils().savePushToken("tok");
    env.prefUtils().saveChapterResult("Chapter05", 2, "1_0_1_3_0_0_0");
    EXPECT_EQ(env.prefs().getString("KEY_USER_ID"), "u123");
    EXPECT_EQ(env.prefs().getString("KEY_MAIL_VERSION"), "0012");
    EXPECT_EQ(env.prefs().getString("KEY_PUSH_TOKEN"), "tok");
    EXPECT_EQ(env.prefs().getString("KEY_CHAPTER_RESULT_Chapter05_2"), "1_0_1_3_0_0_0");
}

TEST(PrefUtils, YesNoReadsTrueOnlyForOne) {
    DataTestEnv env;
    // Unlike a C++ condition, which takes any number but 0 as true, only 1 means yes here. A
    // stored 2 or -1 reads as no.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (auto [stored, expected] : cases) {
        env.prefs().setInt("KEY_UMB_A_EQUIP", stored);
        EXPECT_EQ(env.prefUtils().loadUmb_A_Equip(), expected) << stored;
        EXPECT_EQ(PrefUtils::getBoolInt(stored), expected) << stored;
    }
    EXPECT_EQ(PrefUtils::getIntBool(true), 1);
    EXPECT_EQ(PrefUtils::getIntBool(false), 0);
}

TEST(PrefUtils, TimeSavesStampTheLocalNow) {
    DataTestEnv env;
    // One-digit parts are padded to two digits: 7:05:09 on 3 March 2019 becomes 20190303070509.
    // With a fixed width, stamps sort in time order as text.
    env.clock().set({2019, 3, 3, 7, 5, 9});
    env.prefUtils().saveLastGiftTime();
    EXPECT_EQ(env.prefs().getString("KEY_LAST_GIFT_TIME"), "20190303070509");
    env.clock().set({2020, 12, 31, 23, 59, 58});
    env.prefUtils().saveLastBonusTime();
    EXPECT_EQ(env.prefs().getString("KEY_LAST_BONAS_TIME"), "20201231235958");
}

TEST(PrefUtils, LoadsReadTheStoreEveryTime) {
    DataTestEnv env;
    env.prefUtils().saveMoney(10);
    // Changes the value behind PrefUtils; a copy kept from saveMoney() would still give 10.
    env.prefs().setInt("KEY_MONEY", 77);
    EXPECT_EQ(env.prefUtils().loadMoney(), 77);
}

TEST(PrefUtils, SaveMakesWritesDurable) {
    testing_support::TempFolder folder;
    auto file = folder / "prefs.db";
    {
        // The inner scope destroys the store before the file is opened again, so what follows
        // comes from disk and not from memory.
        engine::PrefsStore store(file);
        PrefUtils prefs(&store, nullptr);
        prefs.saveMoney(500);
        prefs.save();
        // Closing the store does not flush by itself. The 500 written before save() survives,
        // while this count is lost and loads as 0, so callers must call save() after what they
        // want to keep.
        prefs.saveContinueCnt(3);  // never flushed
    }
    engine::PrefsStore reopened(file);
    PrefUtils prefs(&reopened, nullptr);
    EXPECT_EQ(prefs.loadMoney(), 500);
    EXPECT_EQ(prefs.loadContinueCnt(), 0);
}

TEST(PrefUtils, WithoutAStoreLoadsDefaultAndNothingBreaks) {
    testing_support::LogCapture log;
    // A null store is allowed: saves do nothing and loads give the same defaults as an empty
    // store.
    PrefUtils prefs(nullptr, nullptr);
    prefs.saveMoney(5);
    prefs.save();
    EXPECT_EQ(prefs.loadMoney(), 0);
    EXPECT_EQ(prefs.loadLastGiftTime(), "20180101000000");
    // One message covers all four calls, so running without a store does not flood the log.
    EXPECT_EQ(log.count("without a store"), 1);
}

}  // namespace
