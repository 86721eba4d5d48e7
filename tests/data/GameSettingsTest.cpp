/*
 * Checks how GameSettings is filled from a resource store or from JSON text, and what remains when
 * that fails. The shipped resources are loaded directly, while the failure cases go through a
 * DataTestEnv that starts without a settings file. Settings belong to one GameState, so nothing
 * carries over to another.
 */
#include "data/GameSettings.h"

#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/GameState.h"
#include "engine/data/ResourceStore.h"

namespace {

using testing_support::DataTestEnv;

TEST(GameSettings, ShippedSettingsFillEveryLink) {
    testing_support::LogCapture log;
    engine::ResourceStore store(BRELLITH_SOURCE_RESOURCES);
    GameSettings settings;
    settings.loadSettings(store);
    const std::string* values[] = {
        &settings.CODE_YOYAKU,       &settings.URL_APP_REVIEW,      &settings.URL_BRELLITH_LANDING,
        &settings.URL_BRELLITH_BLOG, &settings.URL_BRELLITH_POLICY, &settings.gameId,
        &settings.AD_APPID,          &settings.AD_REWARD_CONTINUE,  &settings.AD_REWARD_BONAS,
    };
    for (const std::string* value : values) EXPECT_FALSE(value->empty());
    EXPECT_EQ(settings.CODE_YOYAKU.size(), 4u);
    // Changes with the shipped file: adding or removing an app there means adjusting this number.
    EXPECT_EQ(settings.URL_OTHER_APPS.size(), 6u);
    EXPECT_FALSE(settings.otherAppUrl("app01").empty());
    EXPECT_EQ(settings.otherAppUrl("nothing"), "");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(GameSettings().CODE_YOYAKU.empty());  // another run's settings start empty
}

TEST(GameSettings, BadSettingsLeaveThemEmpty) {
    DataTestEnv env;  // start-up with no settings file at all
    GameSettings& settings = env.gameSettings();
    EXPECT_EQ(env.log().count("no settings file"), 1);
    EXPECT_TRUE(settings.URL_BRELLITH_LANDING.empty());
    // The unknown name "other" is ignored and does not make the text fail.
    EXPECT_TRUE(settings.applySettings(R"({"URL_BRELLITH_LANDING":"https://x","other":1})"));
    EXPECT_EQ(settings.URL_BRELLITH_LANDING, "https://x");
    // One wrong type refuses the whole text: gameId is a number, so the valid CODE_YOYAKU beside
    // it is not applied either.
    EXPECT_FALSE(settings.applySettings(R"({"CODE_YOYAKU":"1","gameId":5})"));
    EXPECT_TRUE(settings.CODE_YOYAKU.empty());
    EXPECT_FALSE(settings.applySettings("{not json"));
    // One message for each of the two refused texts.
    EXPECT_EQ(env.log().count("settings file: "), 2);
}

TEST(GameSettings, AFreshStateHasTheGirlAtHerInitialSpot) {
    GameState moved;
    moved.gameSettings().GIRL_POSITION = engine::Vec3(-2, 1, 0);
    GameState fresh;
    EXPECT_EQ(fresh.gameSettings().GIRL_POSITION, GameDefine::GIRL_POSITION_INITIAL);
}

}  // namespace
