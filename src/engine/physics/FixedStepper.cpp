#include "engine/physics/FixedStepper.h"

#include <cmath>

namespace engine {

namespace {

// Float sums of frame times land a hair short of whole steps (50 frames of 0.02 s must still be
// 50 steps): this much shortfall still counts as a step. The shortfall stays owed as a tiny
// negative balance, so the count never runs ahead of the time that really passed.
constexpr double EPSILON = 1e-5;

}  // namespace

int FixedStepper::advance(float scaledDelta) {
    if (!std::isfinite(scaledDelta) || scaledDelta <= 0) return 0;
    accumulated_ += scaledDelta;
    int steps = 0;
    while (accumulated_ + EPSILON >= FIXED_STEP) {
        if (steps == MAX_STEPS_PER_FRAME) {
            accumulated_ = 0;
            break;
        }
        accumulated_ -= FIXED_STEP;
        ++steps;
    }
    return steps;
}

}  // namespace engine
