#pragma once

// Keeps a creature's beam-hit sound from machine-gunning while the beam holds on it: at most
// one sound every GAP seconds, and only a hit after a pause is at full loudness.
class HitSoundLimiter {
  public:
    static constexpr double GAP = 0.12;
    static constexpr double FRESH_AFTER = 0.4;
    static constexpr float REPEAT_LOUDNESS = 0.45f;

    // The loudness for a hit at `now` seconds: 0 means stay silent.
    float hitAt(double now);

  private:
    double lastSound_ = -1;
    double lastHit_ = -1;
};
