#include "data/GameDefine.h"

#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/DebugDefine.h"

namespace {

using testing_support::DataTestEnv;

TEST(GameDefine, FixedValues) {
    EXPECT_EQ(GameDefine::DISPLAY_WIDTH, 1136);
    EXPECT_EQ(GameDefine::DISPLAY_HEIGHT, 640);
    EXPECT_EQ(GameDefine::GIRL_POSITION_INITIAL, engine::Vec3(-3.3f, 0, 0));
    EXPECT_EQ(GameDefine::SUN_POSITION, engine::Vec3(0, 5, 0));
    EXPECT_EQ(GameDefine::LANG_DEFAULT, LangUtils::LANGUAGE::ENGLISH);
    const std::vector<LangUtils::LANGUAGE> order = {
        LangUtils::LANGUAGE::JAPANESE, LangUtils::LANGUAGE::ENGLISH, LangUtils::LANGUAGE::KOREA,
        LangUtils::LANGUAGE::ZH_CN, LangUtils::LANGUAGE::ZH_TW};
    EXPECT_EQ(GameDefine::LANG_LIST, order);
    EXPECT_FALSE(DebugDefine::DEBUG_SERVER_LINK_OFF || DebugDefine::DEBUG_SHORTCUT_ENDING ||
                 DebugDefine::DEBUG_SHORTCUT_BOSS || DebugDefine::DEBUG_ENEMY_WEAK);
}

TEST(GameDefine, ShippedSettingsFillEveryLink) {
    testing_support::LogCapture log;
    engine::ResourceStore store(BRELLITH_SOURCE_RESOURCES);
    GameDefine::loadSettings(store);
    const std::string* settings[] = {
        &GameDefine::CODE_YOYAKU,
        &GameDefine::URL_APP_REVIEW,
        &GameDefine::URL_BRELLITH_LANDING,
        &GameDefine::URL_BRELLITH_BLOG,
        &GameDefine::URL_BRELLITH_POLICY,
        &GameDefine::gameId,
        &GameDefine::AD_APPID,
        &GameDefine::AD_REWARD_CONTINUE,
        &GameDefine::AD_REWARD_BONAS,
    };
    for (const std::string* value : settings) EXPECT_FALSE(value->empty());
    EXPECT_EQ(GameDefine::CODE_YOYAKU.size(), 4u);
    EXPECT_EQ(GameDefine::URL_OTHER_APPS.size(), 6u);
    EXPECT_FALSE(GameDefine::otherAppUrl("app01").empty());
    EXPECT_EQ(GameDefine::otherAppUrl("nothing"), "");
    EXPECT_TRUE(log.lines().empty());
    GameDefine::reset();
    EXPECT_TRUE(GameDefine::CODE_YOYAKU.empty());
}

TEST(GameDefine, BadSettingsLeaveThemEmpty) {
    DataTestEnv env;  // start-up with no settings file at all
    EXPECT_EQ(env.log().count("no settings file"), 1);
    EXPECT_TRUE(GameDefine::URL_BRELLITH_LANDING.empty());
    EXPECT_TRUE(GameDefine::applySettings(R"({"URL_BRELLITH_LANDING":"https://x","other":1})"));
    EXPECT_EQ(GameDefine::URL_BRELLITH_LANDING, "https://x");
    EXPECT_FALSE(GameDefine::applySettings(R"({"CODE_YOYAKU":"1","gameId":5})"));
    EXPECT_TRUE(GameDefine::CODE_YOYAKU.empty());
    EXPECT_FALSE(GameDefine::applySettings("{not json"));
    EXPECT_EQ(env.log().count("settings file: "), 2);
}

TEST(GameDefine, ResetPutsTheGirlBack) {
    GameDefine::GIRL_POSITION = engine::Vec3(-2, 1, 0);
    GameDefine::reset();
    EXPECT_EQ(GameDefine::GIRL_POSITION, GameDefine::GIRL_POSITION_INITIAL);
}

}  // namespace
