#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {
class Engine;
}
class PrefUtils;

// The player's music and sound volumes on the sound service. They are stored as steps
// 0..PrefUtils::VOLUME_MAX; a step sounds as its square (half the slider is a quarter of the
// amplitude, about -12 dB), which the ear hears as more even than a straight line.
class SoundVolume {
  public:
    static float gain(int steps);
    // Both stored volumes, at start-up.
    static void apply(engine::Engine& engine, const PrefUtils& prefs);
    // One group, at once (while a slider moves).
    static void set(engine::Engine& engine, engine::AudioClip::Group group, int steps);
};
