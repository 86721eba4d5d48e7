/*
 * Runs one table of easing curves through two tests, so a new curve needs just a new row to be
 * covered by both. The first test checks the ends, the clamping outside 0 to 1 and one known value
 * inside; the second sweeps the inside to see whether the curve leaves the unit range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"

using engine::tween::applyEase;
using engine::tween::Ease;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float at;
    float expected;
    // True when the curve goes below 0 or above 1 somewhere between its ends.
    bool overshoots;
};

const std::vector<EaseCase> EASES = {
    {Ease::Linear, "Linear", 0.3f, 0.3f, false},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f, false},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f, false},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f, false},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f, false},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f, false},
    {Ease::InOutCubic, "InOutCubic", 0.75f, 0.9375f, false},
    {Ease::InSine, "InSine", 0.5f, 0.29289f, false},
    {Ease::OutSine, "OutSine", 0.5f, 0.70711f, false},
    {Ease::InOutSine, "InOutSine", 0.5f, 0.5f, false},
    {Ease::InExpo, "InExpo", 0.5f, 0.03125f, false},
    {Ease::OutExpo, "OutExpo", 0.5f, 0.96875f, false},
    {Ease::InOutExpo, "InOutExpo", 0.5f, 0.5f, false},
    {Ease::InBack, "InBack", 0.5f, -0.08770f, true},
    {Ease::OutBack, "OutBack", 0.5f, 1.08770f, true},
    {Ease::InOutBack, "InOutBack", 0.5f, 0.5f, true},
    {Ease::InElastic, "InElastic", 0.5f, -0.015625f, true},
    {Ease::OutElastic, "OutElastic", 0.5f, 1.015625f, true},
    {Ease::InOutElastic, "InOutElastic", 0.5f, 0.5f, true},
    {Ease::InBounce, "InBounce", 0.5f, 0.234375f, false},
    {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f, false},
    {Ease::InOutBounce, "InOutBounce", 0.5f, 0.5f, false},
};

}  // namespace

TEST(TweenEase, EveryCurveHitsBothEndsExactlyAndKnownMidValues) {
    for (const EaseCase& c : EASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(applyEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(applyEase(c.ease, 1.0f), 1.0f);
        // Outside the range a curve holds its end (a late step never runs past its target).
        EXPECT_EQ(applyEase(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(applyEase(c.ease, 1.5f), 1.0f);
        // For example, InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
        EXPECT_NEAR(applyEase(c.ease, c.at), c.expected, 1e-4f);
    }
}

TEST(TweenEase, OnlyBackAndElasticLeaveTheUnitRange) {
    for (const EaseCase& c : EASES) {
        SCOPED_TRACE(c.name);
        bool left = false;
        for (int i = 1; i < 100; ++i) {
            float v = applyEase(c.ease, static_cast<float>(i) / 100.0f);
            // The margin keeps rounding near an end from counting as an overshoot.
            left = left || v < -1e-6f || v > 1.0f + 1e-6f;
        }
        // Checked both ways: a curve marked as overshooting must really do so, and the others must
        // stay inside.
        EXPECT_EQ(left, c.overshoots);
    }
}

TEST(TweenEase, DefaultIsOutQuad) {
    EXPECT_EQ(engine::tween::DEFAULT_EASE, Ease::OutQuad);
}
