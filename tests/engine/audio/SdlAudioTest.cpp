/*
 * Runs real clips through the SDL mixer with no speaker attached and reads isPlaying after each
 * start and stop. An effect and a music stream sound together, a second music stream displaces the
 * first, and a missing clip gives no handle.
 */
#include "engine/audio/SdlAudio.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/AudioFixtures.h"
#include "engine/device/LogCapture.h"

using namespace engine;

// The mixer on SDL's dummy device: real decoding, no speaker.
TEST(SdlAudio, PlaysEffectsAndOneMusicStreamOnTheDummyDevice) {
    // Set before open so that SDL finds it when it starts audio; the final 0 leaves a driver
    // already set in the environment alone.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing_support::LogCapture log;
    double clock = 0;
    auto audio = SdlAudio::open(AudioSystem::folder(testing_support::audioFixtures()),
                                [&] { return clock; });
    ASSERT_FALSE(audio->headless());
    auto effect = audio->play(audio->clip("blip_250ms"), true, 1.0f);
    auto musicA = audio->play(audio->clip("long_12s"), true, 1.0f);
    EXPECT_TRUE(audio->isPlaying(effect));
    EXPECT_TRUE(audio->isPlaying(musicA));
    auto musicB = audio->play(audio->clip("long_12s"), false, 0.5f);
    EXPECT_FALSE(audio->isPlaying(musicA));
    EXPECT_TRUE(audio->isPlaying(musicB));
    audio->stop(effect);
    EXPECT_FALSE(audio->isPlaying(effect));
    audio->setMasterVolume(0.2f);
    audio->stopAll();
    EXPECT_FALSE(audio->isPlaying(musicB));
    // Handle 0 stands for nothing started, and the missing clip is logged once.
    EXPECT_EQ(audio->play(audio->clip("missing"), false, 1.0f), 0u);
    EXPECT_EQ(log.count("missing"), 1);
}
