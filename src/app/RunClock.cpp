/*
 * Adds up frame times and passes whole seconds on to the clock.
 */
#include "app/RunClock.h"

#include "engine/device/FixedClock.h"

void RunClock::step(float dt) {
    carry_ += dt;
    if (carry_ >= 1.0) {
        clock_.advance(static_cast<int64_t>(carry_));
        // Keeps the fraction: 1.25 advances 1 and carries 0.25.
        carry_ -= static_cast<int64_t>(carry_);
    }
    seconds_ += dt;
    ++frames_;
}
