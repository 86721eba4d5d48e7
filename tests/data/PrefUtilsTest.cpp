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
        std::function<int()> load;
    };
    const IntCase ints[] = {
        {"money", PrefUtils::loadMoney},
        {"continues", PrefUtils::loadContinueCnt},
        {"light", [] { return PrefUtils::loadLightCnt("LightCross"); }},
        {"clear", [] { return PrefUtils::loadChapterClearRank("Chapter01"); }},
        {"hard clear", [] { return PrefUtils::loadHardChapterClearRank("Chapter01"); }},
        {"plays", PrefUtils::loadPlayCnt},
        {"starts", PrefUtils::loadStartCnt},
        {"endless", PrefUtils::loadEndlessCnt},
        {"review", PrefUtils::loadReviewClicked},
        {"gifts today", PrefUtils::loadGiftGetCnt},
        {"gifts total", PrefUtils::loadGiftGetSumCnt},
    };
    for (const auto& c : ints) EXPECT_EQ(c.load(), 0) << c.name;

    struct BoolCase {
        const char* name;
        std::function<bool()> load;
    };
    const BoolCase bools[] = {
        {"book", [] { return PrefUtils::loadBookOpened("EnemyBat"); }},
        {"code", [] { return PrefUtils::loadCode("1234"); }},
        {"umbrella A", PrefUtils::loadUmb_A_Equip},
        {"umbrella B", PrefUtils::loadUmb_B_Equip},
        {"gift button", PrefUtils::loadGiftBtnClicked},
        {"push setting", PrefUtils::loadPushSettingOpened},
    };
    for (const auto& c : bools) EXPECT_FALSE(c.load()) << c.name;

    EXPECT_EQ(PrefUtils::loadMailVersion(), "0.0");
    EXPECT_EQ(PrefUtils::loadLastBonasTime(), "20180101000000");
    EXPECT_EQ(PrefUtils::loadLastGiftTime(), "20180101000000");
    EXPECT_EQ(static_cast<int>(PrefUtils::loadLang()), 10);
    EXPECT_EQ(PrefUtils::loadUserId(), "");
    EXPECT_EQ(PrefUtils::loadPushToken(), "");
    EXPECT_EQ(PrefUtils::loadChapterResult("Chapter01", 1), "");
}

TEST(PrefUtils, KeyComposers) {
    struct Case {
        std::string composed;
        std::string expected;
    };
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
    EXPECT_EQ(PrefUtils::KEY_LIGHT_CNT, "KEY_LIGHT_CNT_");
}

// Each save lands under its exact key, so saves of earlier builds and other tools line up.
TEST(PrefUtils, IntegerSavesUseTheirKeys) {
    DataTestEnv env;
    struct Case {
        std::function<void(int)> save;
        std::string key;
    };
    const Case cases[] = {
        {PrefUtils::saveMoney, "KEY_MONEY"},
        {PrefUtils::saveContinueCnt, "KEY_CONTINUE_CNT"},
        {[](int v) { PrefUtils::saveLightCnt("Light3way", v); }, "KEY_LIGHT_CNT_Light3way"},
        {[](int v) { PrefUtils::saveChapterClearRank("Chapter02", v); },
         "KEY_CHAPTER_CLEAR_Chapter02"},
        {[](int v) { PrefUtils::saveHardChapterClearRank("Chapter02", v); },
         "KEY_CHAPTER_HARD_CLEAR_Chapter02"},
        {[](int v) { PrefUtils::saveLang(static_cast<LangUtils::LANGUAGE>(v)); }, "KEY_LANG"},
        {[](int v) { PrefUtils::saveBookOpened("EnemyBat", v); }, "KEY_BOOK_OPEN_EnemyBat"},
        {[](int v) { PrefUtils::saveCode("4321", v); }, "KEY_CODE_4321"},
        {PrefUtils::savePlayCnt, "KEY_PLAY_CNT"},
        {PrefUtils::saveStartCnt, "KEY_START_CNT"},
        {PrefUtils::saveEndlessCnt, "KEY_ENDLESS_CNT"},
        {PrefUtils::saveReviewClicked, "KEY_REVIEW_CLICKED"},
        {PrefUtils::saveUmb_A_Equip, "KEY_UMB_A_EQUIP"},
        {PrefUtils::saveUmb_B_Equip, "KEY_UMB_B_EQUIP"},
        {PrefUtils::saveGiftGetCnt, "KEY_GIFT_GET_CNT"},
        {PrefUtils::saveGiftGetSumCnt, "KEY_GIFT_GET_SUM_CNT"},
        {PrefUtils::saveGiftBtnClicked, "KEY_GIFT_BTN_CLICKED"},
        {PrefUtils::savePushSettingOpened, "KEY_PUSH_SETTING_OPENED"},
    };
    int value = 1;
    for (const auto& c : cases) {
        c.save(value);
        EXPECT_EQ(env.prefs().getInt(c.key, -1), value) << c.key;
        ++value;
    }
}

TEST(PrefUtils, StringSavesUseTheirKeys) {
    DataTestEnv env;
    PrefUtils::saveUserId("u123");
    PrefUtils::saveMailVersion("0012");
    PrefUtils::savePushToken("tok");
    PrefUtils::saveChapterResult("Chapter05", 2, "1_0_1_3_0_0_0");
    EXPECT_EQ(env.prefs().getString("KEY_USER_ID"), "u123");
    EXPECT_EQ(env.prefs().getString("KEY_MAIL_VERSION"), "0012");
    EXPECT_EQ(env.prefs().getString("KEY_PUSH_TOKEN"), "tok");
    EXPECT_EQ(env.prefs().getString("KEY_CHAPTER_RESULT_Chapter05_2"), "1_0_1_3_0_0_0");
}

TEST(PrefUtils, YesNoReadsTrueOnlyForOne) {
    DataTestEnv env;
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (auto [stored, expected] : cases) {
        env.prefs().setInt("KEY_UMB_A_EQUIP", stored);
        EXPECT_EQ(PrefUtils::loadUmb_A_Equip(), expected) << stored;
        EXPECT_EQ(PrefUtils::getBoolInt(stored), expected) << stored;
    }
    EXPECT_EQ(PrefUtils::getIntBool(true), 1);
    EXPECT_EQ(PrefUtils::getIntBool(false), 0);
}

TEST(PrefUtils, TimeSavesStampTheLocalNow) {
    DataTestEnv env;
    env.clock().set({2019, 3, 3, 7, 5, 9});
    PrefUtils::saveLastGiftTime();
    EXPECT_EQ(env.prefs().getString("KEY_LAST_GIFT_TIME"), "20190303070509");
    env.clock().set({2020, 12, 31, 23, 59, 58});
    PrefUtils::saveLastBonasTime();
    EXPECT_EQ(env.prefs().getString("KEY_LAST_BONAS_TIME"), "20201231235958");
}

TEST(PrefUtils, LoadsReadTheStoreEveryTime) {
    DataTestEnv env;
    PrefUtils::saveMoney(10);
    env.prefs().setInt("KEY_MONEY", 77);
    EXPECT_EQ(PrefUtils::loadMoney(), 77);
}

TEST(PrefUtils, SaveMakesWritesDurable) {
    testing_support::TempFolder folder;
    auto file = folder / "prefs.db";
    {
        engine::PrefsStore store(file);
        PrefUtils::setStore(&store);
        PrefUtils::saveMoney(500);
        PrefUtils::save();
        PrefUtils::saveContinueCnt(3);  // never flushed
    }
    engine::PrefsStore reopened(file);
    PrefUtils::setStore(&reopened);
    EXPECT_EQ(PrefUtils::loadMoney(), 500);
    EXPECT_EQ(PrefUtils::loadContinueCnt(), 0);
    PrefUtils::reset();
}

TEST(PrefUtils, WithoutAStoreLoadsDefaultAndNothingBreaks) {
    testing_support::LogCapture log;
    PrefUtils::reset();
    PrefUtils::saveMoney(5);
    PrefUtils::save();
    EXPECT_EQ(PrefUtils::loadMoney(), 0);
    EXPECT_EQ(PrefUtils::loadLastGiftTime(), "20180101000000");
    EXPECT_EQ(log.count("without a store"), 1);
}

}  // namespace
