/*
 * Plays the ending scene in both modes and compares what it shows with fixed expectations. Each
 * test opens the scene with the bool parameter as its mode, then asks for rising times and reads
 * poses, positions or scene loads at each. The expected final looks and the step lengths depend on
 * the mode; the light, camera and scene-change times do not.
 */
#include <gtest/gtest.h>

#include "battle/SunLight.h"
#include "screens/EndingController.h"
#include "screens/StoryEndFixture.h"

namespace {

struct Moment {
    float t;
    const char* girl;
    const char* boy;
    const char* face;
};

// Hard mode changes only the last expressions and poses.
std::vector<Moment> moments(bool hard) {
    return {
        {0.0f, "Back", "BackLight", "Normal"},
        {11.0f, "Back", "BackLight", "Huseme"},
        {23.0f, "Back", "Yoko", "Huseme"},
        {27.0f, "BackKasa", "Yoko", "Huseme"},
        {30.5f, "BackKasa", "BackLight", "Huseme"},
        {31.5f, "BackKasa", "BackNoLight", "Huseme"},
        {39.5f, "BackKasa", "BackNoLight", "Kiduku"},
        {42.5f, "BackKasa", "BackNoLight", hard ? "Happy2" : "Happy"},
        {47.2f, hard ? "BackHand" : "BackKasa", hard ? "BackHand" : "Back",
         hard ? "Happy2" : "Happy"},
    };
}

class Ending : public StoryEnd, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(Ending, ShowsItsPosesAndFacesAtTheirTimes) {
    openStory("EndingScene", GetParam());
    auto* c = find<EndingController>();
    ASSERT_NE(c, nullptr);
    for (const Moment& m : moments(GetParam())) {
        at(m.t);
        SCOPED_TRACE(m.t);
        EXPECT_EQ(shownChild(c->girl), m.girl);
        EXPECT_EQ(shownChild(c->boy), m.boy);
        EXPECT_EQ(shownChild(c->sunFace), m.face);
    }
}

TEST_P(Ending, TheChildrenStepTogetherByTheModesDistances) {
    bool hard = GetParam();
    openStory("EndingScene", hard);
    auto* c = find<EndingController>();
    at(21.1f);  // both hops paused, each at the end of a whole hop
    // Copies, so they keep the earlier places while the transforms go on moving. The checks below
    // measure travel from here: in hard mode the boy goes +0.15 and the girl -0.25 along x.
    engine::Vec3 boy = c->boy->transform().position(), girl = c->girl->transform().position();
    at(47.5f);
    EXPECT_NEAR(c->boy->transform().position().x - boy.x, hard ? 0.15f : 0.1f, 1e-3);
    EXPECT_NEAR(c->girl->transform().position().x - girl.x, hard ? -0.25f : -0.2f, 1e-3);
}

TEST_P(Ending, TheSunAndTheCameraMeetAndPartAtTheirTimes) {
    openStory("EndingScene", GetParam());
    auto* c = find<EndingController>();
    auto camera = [c] { return c->camera->transform().position(); };
    at(0.0f);
    EXPECT_NEAR(camera().y, c->sunY, 1e-3);
    EXPECT_NEAR(camera().z, -10, 1e-3);
    at(9.0f);
    EXPECT_NEAR(c->sun->transform().position().x, 0, 1e-3);
    EXPECT_NEAR(c->sun->transform().position().y, c->sunY, 1e-3);
    at(17.0f);
    EXPECT_NEAR(camera().y, 0, 1e-3);
    at(37.5f);
    EXPECT_NEAR(camera().y, 15, 1e-3);
    at(47.2f);
    EXPECT_NEAR(c->sunLight->lightObject->transform().localScale().y, 3, 1e-3);
    at(52.4f);
    EXPECT_NEAR(camera().y, 0, 1e-3);
}

TEST_P(Ending, GoesToTheFinishCardAt55WithATwoSecondFade) {
    openStory("EndingScene", GetParam());
    at(55.3f);
    // No load at 55.3 and exactly one at 55.4 pins the request to a tenth of a second.
    EXPECT_TRUE(loads().empty());
    at(55.4f);
    ASSERT_EQ(loads(), std::vector<std::string>{"FinishScene"});
    EXPECT_EQ(events("load").front()["fade"], 2.0);
}

INSTANTIATE_TEST_SUITE_P(BothModes, Ending, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Hard" : "Normal"; });
