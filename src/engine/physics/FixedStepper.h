#pragma once

namespace engine {

// Turns the frame's scaled delta into a whole number of fixed physics steps. Time left over
// waits for the next frame; a stall longer than the cap is dropped rather than caught up, so one
// slow frame cannot make every following frame slower.
class FixedStepper {
  public:
    static constexpr float FIXED_STEP = 0.02f;
    // Fast-forward (25x at 60 fps) needs about 21 steps a frame; this leaves room above that.
    static constexpr int MAX_STEPS_PER_FRAME = 32;

    // Returns how many steps of FIXED_STEP to run for this frame.
    int advance(float scaledDelta);
    float pending() const { return accumulated_ > 0 ? static_cast<float>(accumulated_) : 0; }
    void reset() { accumulated_ = 0; }

  private:
    // Double: a float balance near 0.4 s (fast-forward) rounds enough to lose a step within a
    // few seconds.
    double accumulated_ = 0;
};

}  // namespace engine
