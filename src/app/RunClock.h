#pragma once

#include <cstdint>

namespace engine {
class FixedClock;
}

// Time in a run that can be replayed: the wall clock is fixed and moves on by whole seconds
// as frames pass, and frames and unscaled seconds are counted the same way in the window and
// headless, so a recorded run and its replay read the same clock at every frame.
class RunClock {
  public:
    explicit RunClock(engine::FixedClock& clock) : clock_(clock) {}
    // One frame of `dt` unscaled seconds has run.
    void step(float dt);
    uint64_t frames() const { return frames_; }
    double seconds() const { return seconds_; }

  private:
    engine::FixedClock& clock_;
    double carry_ = 0;
    double seconds_ = 0;
    uint64_t frames_ = 0;
};
