/*
 * Plays the epilogue scene through the shared story fixture and checks it at chosen times: poses
 * and faces, the Sun's movement and light, the music, and the change to the credits. Times rise
 * within each test, since each check builds on the scene having played up to that point. The last
 * test goes past the scene change to check what the game state keeps alive and how it is released.
 */
#include <gtest/gtest.h>

#include "battle/EpilogueMusic.h"
#include "battle/SunLight.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "screens/EpilogueController.h"
#include "screens/StoryEndFixture.h"

namespace {

struct Moment {
    float t;
    const char* girl;
    const char* boy;
    const char* face;
};

// The story's key moments: the Sun wavers, makes up its mind, spends its light, and the boy
// wakes in fits and starts.
const Moment MOMENTS[] = {
    {0.0f, "Front", "Sleep", "Bimyo"},
    {12.9f, "Front", "Sleep", "Bimyo"},
    {13.0f, "Front", "Sleep", "Normal"},
    {16.2f, "Back", "Sleep", "Normal"},
    {19.7f, "FrontKasa", "Sleep", "Normal"},
    {23.2f, "FrontKasa", "Sleep", "Ganbaru"},
    {32.2f, "FrontKasa", "SleepWakeup", "Ganbaru"},
    {33.2f, "FrontKasa", "SleepWakeup", "Ganbaru"},
    {34.2f, "FrontKasa", "Sleep", "Ganbaru"},
    {35.2f, "FrontKasa", "SleepWakeup", "Ganbaru"},
    {36.2f, "FrontKasa", "Wakeup", "Ganbaru"},
    {38.2f, "FrontKasa", "Standup", "Ganbaru"},
};

}  // namespace

TEST_F(StoryEnd, EpilogueShowsItsPosesAndFacesAtTheirTimes) {
    openStory("EpilogueScene");
    auto* c = find<EpilogueController>();
    ASSERT_NE(c, nullptr);
    for (const Moment& m : MOMENTS) {
        at(m.t);
        SCOPED_TRACE(m.t);
        EXPECT_EQ(shownChild(c->girl), m.girl);
        EXPECT_EQ(shownChild(c->boy), m.boy);
        EXPECT_EQ(shownChild(c->sunFace), m.face);
    }
}

TEST_F(StoryEnd, EpilogueSpendsTheSunsLightAndSinksItIntoTheBoy) {
    openStory("EpilogueScene");
    auto* c = find<EpilogueController>();
    // Taken before any time passes, because both later heights are offsets from it: 1 below at
    // 14.1 and 7 below at 29.2, so the second sinking covers 6.
    engine::Vec3 start = c->sun->transform().position();
    at(1.0f);
    EXPECT_NEAR(c->sun->transform().localRotation(), 30, 0.5f);
    at(14.1f);
    EXPECT_NEAR(c->sun->transform().position().y, start.y - 1, 1e-3);
    EXPECT_NEAR(c->sun->transform().localRotation(), 0, 0.5f);
    EXPECT_FALSE(c->sunParticle->isEmitting());
    at(20.2f);
    EXPECT_TRUE(c->sunParticle->isEmitting());
    // The light's x scale is the measure of its spread here: 1 before the burst, 10 at 24.7, with
    // y at 2.5 by then.
    EXPECT_NEAR(c->sunLight->lightObject->transform().localScale().x, 1, 1e-3);
    at(24.7f);
    EXPECT_NEAR(c->sunLight->lightObject->transform().localScale().x, 10, 1e-3);
    EXPECT_NEAR(c->sunLight->lightObject->transform().localScale().y, 2.5f, 1e-3);
    at(29.2f);
    EXPECT_FALSE(c->sunParticle->isEmitting());
    EXPECT_NEAR(c->sun->transform().localScale().x, 0, 1e-3);
    EXPECT_NEAR(c->sun->transform().position().y, start.y - 7, 1e-3);
    EXPECT_NEAR(c->sunLight->laceObject->transform().localScale().x, 0, 1e-3);
}

TEST_F(StoryEnd, EpilogueStartsItsMusicAt38AndGoesToTheCreditsAt41) {
    openStory("EpilogueScene");
    auto* c = find<EpilogueController>();
    // The pair 38.1 and 38.2 brackets the start of the music, as 41.1 and 41.2 do the request for
    // the credits.
    at(38.1f);
    EXPECT_FALSE(c->soundSE->bgm->isPlaying());
    at(38.2f);
    EXPECT_TRUE(c->soundSE->bgm->isPlaying());
    at(41.1f);
    EXPECT_TRUE(loads().empty());
    at(41.2f);
    ASSERT_EQ(loads(), std::vector<std::string>{"RollScene"});
    EXPECT_EQ(events("load").front()["fade"], 1.0);
}

TEST_F(StoryEnd, TheControllerAndTheMusicOutliveTheEpilogue) {
    openStory("EpilogueScene");
    at(44.0f);
    ASSERT_EQ(rt->engine().sceneName(), "RollScene");
    // The search runs with RollScene already current, so a hit means the controller was carried
    // over the scene change.
    auto* c = find<EpilogueController>();
    ASSERT_NE(c, nullptr);
    EpilogueMusic* music = rt->gameState().keptEpilogueMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->bgm->isPlaying());
    // The kept object is reached through lock(), so if it had been destroyed the comparison would
    // fail on a null pointer instead of touching a dead object.
    EXPECT_EQ(rt->gameState().keptEpilogueObject().lock().get(), c->gameObject());
    EpilogueController::destroyAll(rt->gameState());
    // One frame runs before the checks, so the removal has until then to take effect.
    step(STEP);
    EXPECT_EQ(rt->gameState().keptEpilogueMusic(), nullptr);
    EXPECT_EQ(find<EpilogueController>(), nullptr);
}
