#include "BattleRunFixture.h"
#include "battle/Girl.h"
#include "battle/SoundController.h"
#include "engine/audio/AudioSource.h"

// The Sun's drop-in, its light growing in, the girl knocked down: each sounds as it happens.
TEST_F(BattleRun, TheSunsArrivalItsLightAndTheGirlDownEachSound) {
    start({trigger("op_sun_appear", 6), story("c01_001", 30)});
    SoundController* sound = director()->soundController;
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->seSunAppear->isPlaying());
    step(1.3f);  // it waits a second above the screen, then drops
    EXPECT_TRUE(sound->seSunAppear->isPlaying());
    EXPECT_FALSE(sound->seLightOn->isPlaying());
    bool lightOn = false;
    for (int i = 0; i < 180 && !lightOn; ++i) {
        step(STEP);
        lightOn = sound->seLightOn->isPlaying();
    }
    EXPECT_TRUE(lightOn);
    EXPECT_FALSE(sound->seGirlDown->isPlaying());
    director()->girl->switchNormal();  // knocked down, her umbrella gone
    step(STEP);
    EXPECT_TRUE(sound->seGirlDown->isPlaying());
}

// The loss: the music stops and the game-over sound plays.
TEST_F(BattleRun, AGameOverStopsTheMusicAndSoundsIt) {
    start({story("c01_001", 30)});
    step(0.2f);
    SoundController* sound = director()->soundController;
    ASSERT_NE(sound->bgmStage01, nullptr);
    ASSERT_TRUE(sound->bgmStage01->isPlaying());
    director()->girl->forceDamageGirl(999999);
    step(0.5f);
    ASSERT_EQ(director()->gameState, MainController::GameState::GameOver);
    EXPECT_FALSE(sound->bgmStage01->isPlaying());
    EXPECT_TRUE(sound->seGameover->isPlaying());
}
