#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/FixedStepper.h"

namespace engine {
namespace {

constexpr float STEP = FixedStepper::FIXED_STEP;

struct RunCase {
    const char* name;
    double frameSeconds;  // exact frame time; the stepper sees it rounded to float
    int frames;
};

// After every frame the total equals the whole steps in the exact time passed: rounding neither
// loses nor gains a step over long runs (an hour at 60 fps, minutes of fast-forward).
TEST(FixedStepper, CountsMatchTheTimePassedFrameByFrame) {
    const RunCase cases[] = {
        {"0.02 s frames", 0.02, 50},
        {"0.02 s frames, long", 0.02, 180000},
        {"60 fps", 1.0 / 60, 216000},
        {"30 fps", 1.0 / 30, 30000},
        {"144 fps", 1.0 / 144, 144000},
        {"fast-forward 25x at 60 fps", 25.0 / 60, 6000},
        {"half speed at 60 fps", 0.5 / 60, 60000},
    };
    for (const RunCase& c : cases) {
        FixedStepper stepper;
        long long total = 0;
        int mismatches = 0;
        for (int frame = 1; frame <= c.frames; ++frame) {
            total += stepper.advance(static_cast<float>(c.frameSeconds));
            const auto expected =
                static_cast<long long>(std::floor(frame * c.frameSeconds / 0.02 + 1e-9));
            if (total != expected && mismatches++ == 0) {
                ADD_FAILURE() << c.name << ": frame " << frame << " total " << total << " expected "
                              << expected;
            }
        }
        EXPECT_EQ(mismatches, 0) << c.name;
    }
}

TEST(FixedStepper, FastForwardRunsAboutTwentyOneStepsAFrame) {
    FixedStepper stepper;
    for (int frame = 0; frame < 120; ++frame) {
        const int steps = stepper.advance(25.0f / 60);
        EXPECT_TRUE(steps == 20 || steps == 21) << "frame " << frame << ": " << steps;
    }
}

TEST(FixedStepper, PausedTimeRunsNoStepsAndKeepsTheRemainder) {
    FixedStepper stepper;
    EXPECT_EQ(stepper.advance(0.03f), 1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(stepper.advance(0), 0);
    EXPECT_NEAR(stepper.pending(), 0.01f, 1e-6f);
    EXPECT_EQ(stepper.advance(0.01f), 1);
}

TEST(FixedStepper, StallIsCappedAndTheExcessDropped) {
    FixedStepper stepper;
    EXPECT_EQ(stepper.advance(1.0f / 60), 0);
    EXPECT_EQ(stepper.advance(5.0f), FixedStepper::MAX_STEPS_PER_FRAME);
    EXPECT_EQ(stepper.pending(), 0);
    EXPECT_EQ(stepper.advance(STEP), 1);  // back to normal at once, no catching up
}

TEST(FixedStepper, BadDeltasRunNothing) {
    FixedStepper stepper;
    for (float bad : {-1.0f, std::nanf(""), INFINITY, -INFINITY}) {
        EXPECT_EQ(stepper.advance(bad), 0) << bad;
    }
    EXPECT_EQ(stepper.pending(), 0);
    EXPECT_EQ(stepper.advance(STEP), 1);
}

}  // namespace
}  // namespace engine
