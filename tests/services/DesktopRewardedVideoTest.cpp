#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "services/DesktopRewardedVideo.h"

using services::DesktopRewardedVideo;

namespace {

struct SettingsCase {
    const char* json;
    float loadSeconds;
    float videoSeconds;
    bool loadFails;
};

TEST(DesktopRewardedVideoTest, KeepsTheDefaultForUnusableValues) {
    // 1e300 and -1e39 are valid JSON numbers but lie outside the range of a float, so the defaults
    // 0.5 and 5 are expected. 18446744073709551615 does fit a float and is kept as about
    // 1.8446744e19. Text such as "2" or "yes" is not converted.
    const SettingsCase cases[] = {
        {R"({"ADVERT_LOAD_SECONDS": 2, "ADVERT_VIDEO_SECONDS": 1.5, "ADVERT_LOAD_FAILS": true})",
         2.0f, 1.5f, true},
        {"{}", 0.5f, 5.0f, false},
        {"null", 0.5f, 5.0f, false},
        {"[1, 2]", 0.5f, 5.0f, false},
        {R"({"ADVERT_LOAD_SECONDS": 1e300, "ADVERT_VIDEO_SECONDS": -1e39})", 0.5f, 5.0f, false},
        {R"({"ADVERT_LOAD_SECONDS": 18446744073709551615})", 1.8446744e19f, 5.0f, false},
        {R"({"ADVERT_LOAD_SECONDS": "2", "ADVERT_LOAD_FAILS": "yes"})", 0.5f, 5.0f, false},
    };
    for (const SettingsCase& c : cases) {
        auto s = DesktopRewardedVideo::settingsFrom(nlohmann::json::parse(c.json));
        EXPECT_FLOAT_EQ(s.loadSeconds, c.loadSeconds) << c.json;
        EXPECT_FLOAT_EQ(s.videoSeconds, c.videoSeconds) << c.json;
        EXPECT_EQ(s.loadFails, c.loadFails) << c.json;
    }
}

class DesktopRewardedVideoPanelTest : public uitest::UiTest {
  protected:
    std::string countdownFor(float videoSeconds) {
        DesktopRewardedVideo video(world, {0.0f, false, videoSeconds});
        // With a load time of zero, one poll is enough to finish the load before show(); the
        // second poll comes after show() and precedes the label lookup.
        video.load("unit");
        video.poll(STEP);
        video.show();
        video.poll(STEP);
        auto* text = world.find("AdvertPanel/Panel/Countdown");
        std::string shown = text && text->getComponent<engine::Text>()
                                ? text->getComponent<engine::Text>()->text()
                                : "(no countdown)";
        // Calls within one test share the world, so a panel left behind could be found by the next
        // call and give its old text.
        if (auto* panel = world.find(DesktopRewardedVideo::PANEL_NAME)) world.destroy(panel);
        frame();
        return shown;
    }
};

// The countdown is a whole number of seconds; a video longer than an int counts from a day.
TEST_F(DesktopRewardedVideoPanelTest, CountdownStaysAWholeNumberOfSeconds) {
    // Part seconds round up, so 0.5 shows as 1. 3e9 is above the largest 32-bit int, 2147483647,
    // and shows as 86400, the seconds in a day.
    EXPECT_EQ(countdownFor(5.0f), "Reward in 5 s");
    EXPECT_EQ(countdownFor(0.5f), "Reward in 1 s");
    EXPECT_EQ(countdownFor(3e9f), "Reward in 86400 s");
    EXPECT_EQ(countdownFor(1e30f), "Reward in 86400 s");
}

}  // namespace
