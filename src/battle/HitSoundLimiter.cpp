/*
 * Times each hit against the last hit, silent or not, to pick its loudness.
 */
#include "battle/HitSoundLimiter.h"

float HitSoundLimiter::hitAt(double now) {
    const bool fresh = lastHit_ < 0 || now - lastHit_ >= FRESH_AFTER;
    lastHit_ = now;
    if (!fresh && now - lastSound_ < GAP) return 0.0f;
    lastSound_ = now;
    return fresh ? 1.0f : REPEAT_LOUDNESS;
}
