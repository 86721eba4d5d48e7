/*
 * Turns stored volume steps into gains and hands them to the audio system, if there is one.
 */
#include "screens/SoundVolume.h"

#include <algorithm>

#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

float SoundVolume::gain(int steps) {
    // Clamped before squaring, since a negative step would otherwise come out as a positive gain.
    // The cast avoids integer division.
    const float t =
        static_cast<float>(std::clamp(steps, 0, PrefUtils::VOLUME_MAX)) / PrefUtils::VOLUME_MAX;
    return t * t;
}

void SoundVolume::apply(engine::Engine& engine, const PrefUtils& prefs) {
    set(engine, engine::AudioClip::Group::Music, prefs.loadVolumeBgm());
    set(engine, engine::AudioClip::Group::Effects, prefs.loadVolumeSe());
}

void SoundVolume::set(engine::Engine& engine, engine::AudioClip::Group group, int steps) {
    if (auto* audio = engine.services().find<engine::AudioSystem>())
        audio->setGroupVolume(group, gain(steps));
}
