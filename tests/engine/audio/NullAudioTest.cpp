/*
 * Checks how long sounds play, and what stops them, on an audio system without a device.
 * AudioWorld joins a NullAudio to an engine and uses the engine's unscaled time as its clock, so
 * running frames is what makes clips end. Sources find the audio through the engine's services.
 */
#include "engine/audio/NullAudio.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/LogCapture.h"

using namespace engine;

namespace {

// The audio is declared first so that it outlives the engine, whose sources may still stop their
// voices at the end. Its clock refers to the engine, so it must not be called before the engine is
// built.
struct AudioWorld {
    NullAudio audio{AudioSystem::folder(testing_support::audioFixtures()),
                    [this] { return engine.time().unscaledTime(); }};
    Engine engine;
    AudioWorld() { engine.services().set<AudioSystem>(&audio); }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest frame count, so a product just below 69 still gives 69
        // frames.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) engine.frame(1 / 60.f);
    }
    AudioSource* source(const std::string& clip, bool loop = false) {
        auto* a = engine.createObject("snd")->addComponent<AudioSource>();
        a->setClip(clip);
        a->setLoop(loop);
        return a;
    }
};

}  // namespace

TEST(NullAudio, PlaysForTheClipsLengthInUnscaledTime) {
    AudioWorld w;
    w.engine.time().setTimeScale(0);  // a paused game does not hold sounds back
    auto* tone = w.source("tone_1500ms");
    auto* blip = w.source("blip_250ms");
    tone->play();
    blip->play();
    EXPECT_TRUE(tone->isPlaying());
    w.seconds(0.3);
    EXPECT_FALSE(blip->isPlaying());
    // 1.45 s have now passed, just short of the tone's 1.5 s; the next 0.1 s crosses it.
    w.seconds(1.15);
    EXPECT_TRUE(tone->isPlaying());
    w.seconds(0.1);
    EXPECT_FALSE(tone->isPlaying());
}

TEST(NullAudio, PlayAgainRestartsLoopsLastAndStopEnds) {
    AudioWorld w;
    auto* tone = w.source("tone_1500ms");
    tone->play();
    w.seconds(1.0);
    // Without a restart the tone would end at 1.5 s, before the check at 2.0 s.
    tone->play();
    w.seconds(1.0);
    EXPECT_TRUE(tone->isPlaying());
    EXPECT_EQ(w.audio.playingCount(), 1);
    auto* loop = w.source("blip_250ms", true);
    loop->play();
    w.seconds(5);
    EXPECT_TRUE(loop->isPlaying());
    loop->stop();
    EXPECT_FALSE(loop->isPlaying());
}

TEST(NullAudio, LaterMusicWins) {
    AudioWorld w;
    auto* first = w.source("long_12s", true);
    auto* second = w.source("long_12s", true);
    auto* effect = w.source("tone_1500ms", true);
    ASSERT_TRUE(w.audio.clip("long_12s")->streams());
    first->play();
    effect->play();
    // Only one streamed clip plays at a time, so this start ends the first.
    second->play();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(effect->isPlaying());  // effects are not music
}

TEST(NullAudio, SwitchingOffOrDestroyingStopsTheSound) {
    AudioWorld w;
    auto* a = w.source("tone_1500ms", true);
    auto* b = w.source("tone_1500ms", true);
    a->play();
    b->play();
    a->gameObject()->setActive(false);
    // Both sounds loop and would never end by themselves. The destroy takes effect at the end of a
    // frame, so some frames must run before the count.
    w.engine.destroy(b->gameObject());
    w.seconds(0.1);
    EXPECT_EQ(w.audio.playingCount(), 0);
}

TEST(NullAudio, MissingClipIsSilentAndReportedOnce) {
    AudioWorld w;
    testing_support::LogCapture log;
    auto* a = w.source("nowhere");
    a->play();
    a->play();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(log.count("nowhere"), 1);
}

TEST(NullAudio, MasterVolumeAndPause) {
    AudioWorld w;
    auto* a = w.source("tone_1500ms");
    a->setVolume(0.5f);
    a->play();
    w.audio.setMasterVolume(0.5f);
    // 1 is the handle of the first voice played.
    EXPECT_FLOAT_EQ(w.audio.volumeOf(1), 0.25f);
    w.audio.pauseAll();
    // The clock runs on for 10 s, far beyond the clip's length, but paused time must not count as
    // played.
    w.seconds(10);  // in the background
    w.audio.resumeAll();
    EXPECT_TRUE(a->isPlaying());
    w.seconds(1.6);
    EXPECT_FALSE(a->isPlaying());
}

TEST(NullAudio, AnEngineOutlivingItsAudioEndsQuietly) {
    Engine engine;
    AudioSource* a = engine.createObject("snd")->addComponent<AudioSource>();
    {
        NullAudio audio(AudioSystem::folder(testing_support::audioFixtures()), [] { return 0.0; });
        engine.services().set<AudioSystem>(&audio);
        a->setClip("tone_1500ms");
        a->play();
        EXPECT_TRUE(a->isPlaying());
        // Withdrawn while the audio still exists, so that the source later finds null instead of a
        // dangling pointer.
        engine.services().set<AudioSystem>(nullptr);
    }
    EXPECT_FALSE(a->isPlaying());
    a->stop();
}  // the engine's end stops the source once more: nothing to reach
