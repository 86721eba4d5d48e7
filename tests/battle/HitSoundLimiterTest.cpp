#include "battle/HitSoundLimiter.h"

#include <gtest/gtest.h>

#include <vector>

// A beam held on a creature hits it every frame; the ear hears a first full hit, then quieter
// ticks no closer than the gap, and a full one again after a pause.
TEST(HitSoundLimiter, HeldBeamTicksQuietlyAndAPauseStartsAfresh) {
    struct Case {
        double at;
        float loudness;
    };
    const float R = HitSoundLimiter::REPEAT_LOUDNESS;
    const std::vector<Case> cases = {
        {0.0, 1.0f},    // the first hit
        {1 / 60.0, 0},  // every frame after it stays silent within the gap
        {0.1, 0},       //
        {0.12, R},      // the gap is up: a quieter repeat
        {0.2, 0},       //
        {0.24, R},      //
        {0.3, 0},       //
    };
    HitSoundLimiter limiter;
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FLOAT_EQ(limiter.hitAt(cases[i].at), cases[i].loudness) << "hit at " << cases[i].at;
    }
    // A pause of FRESH_AFTER or more since the last hit makes a new, full one.
    HitSoundLimiter paused;
    EXPECT_FLOAT_EQ(paused.hitAt(0.0), 1.0f);
    EXPECT_FLOAT_EQ(paused.hitAt(0.3), R);
    EXPECT_FLOAT_EQ(paused.hitAt(0.301 + HitSoundLimiter::FRESH_AFTER), 1.0f);
    EXPECT_FLOAT_EQ(paused.hitAt(0.311 + HitSoundLimiter::FRESH_AFTER), 0.0f);
}

// Sixty hits a second for two seconds make at most one sound per gap.
TEST(HitSoundLimiter, NeverMoreThanOneSoundPerGap) {
    HitSoundLimiter limiter;
    int sounds = 0;
    for (int f = 0; f < 120; ++f) {
        if (limiter.hitAt(f / 60.0) > 0) ++sounds;
    }
    EXPECT_LE(sounds, static_cast<int>(2.0 / HitSoundLimiter::GAP) + 1);
    EXPECT_GE(sounds, 10);
}
