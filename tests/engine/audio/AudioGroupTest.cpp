/*
 * Checks that a voice sounds at its own volume times its group's times the master's, and that
 * changes reach voices already playing. Most tests use NullAudio, where volumeOf() gives the
 * product directly; the last one opens SDL_mixer on a dummy device and reads the volumes back from
 * the mixer. The clock is fixed at 0, so no clip runs out in the middle of a test.
 */
#include <cstdlib>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioFixtures.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlAudio.h"

using namespace engine;
using Group = AudioClip::Group;

namespace {

struct GroupCase {
    float master, music, effects, voice;
};

// long_12s streams (music); tone_1500ms is decoded whole (an effect).
const GroupCase CASES[] = {
    {1, 1, 1, 1},          {1, 0.5f, 1, 1}, {1, 1, 0.5f, 1}, {0.5f, 0.5f, 1, 0.5f},
    {0.5f, 1, 0.2f, 0.8f}, {1, 0, 1, 1},    {0, 1, 1, 1},    {0.8f, 0.3f, 0.6f, 0.25f},
};

}  // namespace

TEST(AudioGroup, StreamedClipsAreMusicTheRestEffects) {
    NullAudio audio(AudioSystem::folder(testing_support::audioFixtures()), [] { return 0.0; });
    EXPECT_EQ(audio.clip("long_12s")->group(), Group::Music);
    EXPECT_EQ(audio.clip("tone_1500ms")->group(), Group::Effects);
}

TEST(AudioGroup, VoiceTimesGroupTimesMasterAndPlayingVoicesFollow) {
    for (const GroupCase& c : CASES) {
        SCOPED_TRACE(testing::Message() << "master " << c.master << " music " << c.music
                                        << " effects " << c.effects << " voice " << c.voice);
        NullAudio audio(AudioSystem::folder(testing_support::audioFixtures()), [] { return 0.0; });
        // Set before the play and after it: both give the same sound.
        audio.setGroupVolume(Group::Music, c.music);
        auto music = audio.play(audio.clip("long_12s"), true, c.voice);
        auto effect = audio.play(audio.clip("tone_1500ms"), true, c.voice);
        audio.setGroupVolume(Group::Effects, c.effects);
        audio.setMasterVolume(c.master);
        // With master 0.5, effects 0.2 and voice 0.8, the music plays at 0.8 * 1 * 0.5 = 0.4 and
        // the effect at 0.8 * 0.2 * 0.5 = 0.08.
        EXPECT_FLOAT_EQ(audio.volumeOf(music), c.voice * c.music * c.master);
        EXPECT_FLOAT_EQ(audio.volumeOf(effect), c.voice * c.effects * c.master);
        // A voice's own change keeps its group's share.
        audio.setVolume(effect, 1.0f);
        EXPECT_FLOAT_EQ(audio.volumeOf(effect), c.effects * c.master);
    }
}

TEST(AudioGroup, GroupVolumesAreClamped) {
    NullAudio audio(AudioSystem::folder(testing_support::audioFixtures()), [] { return 0.0; });
    audio.setGroupVolume(Group::Music, 3.0f);
    audio.setGroupVolume(Group::Effects, -1.0f);
    EXPECT_FLOAT_EQ(audio.groupVolume(Group::Music), 1.0f);
    EXPECT_FLOAT_EQ(audio.groupVolume(Group::Effects), 0.0f);
}

// The mixer on SDL's dummy device: the stream's volume and the channels' follow the groups.
TEST(AudioGroup, TheMixerAppliesGroupsToPlayingVoices) {
    // The final 0 keeps a driver already chosen in the environment. SDL reads the variable when
    // audio is initialised, so this has to come before open().
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto audio =
        SdlAudio::open(AudioSystem::folder(testing_support::audioFixtures()), [] { return 0.0; });
    ASSERT_FALSE(audio->headless());
    audio->play(audio->clip("long_12s"), true, 1.0f);
    audio->play(audio->clip("blip_250ms"), true, 1.0f);
    audio->setGroupVolume(Group::Music, 0.5f);
    // Passing -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);  // every channel, on average
    audio->setGroupVolume(Group::Effects, 0.25f);
    audio->setMasterVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    // Effects 0.25 times master 0.5 is one eighth. The result is an average, so idle channels must
    // have followed too.
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 8);
    audio->stopAll();
}
