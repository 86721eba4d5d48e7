/*
 * Turns linear progress into eased progress. applyEase settles both ends itself and hands the rest
 * to one helper per curve family, so those helpers get t strictly between 0 and 1. Each family
 * helper names its in and out forms and leaves the in-out form to its default branch, which for
 * all but sine joins two halves at t = 0.5. Nothing here keeps state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace engine::tween {

namespace {

// Pull-back strength: with this value InBack dips to about -0.1 near t = 0.42 before it rises to
// 1.
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
// Radians per unit of phase. The phase advances by 10 t, so one swing takes 0.3 of the progress.
constexpr float ELASTIC = 2.0f * PI / 3.0f;
// The in-out phase advances by 20 t, so one swing takes 0.225 of the progress.
constexpr float ELASTIC_IN_OUT = 2.0f * PI / 4.5f;

// Four parabolas of equal curvature, each shifted to its own low point. The offsets make
// neighbours meet at 1: at t = 2 / d the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float quad(Ease e, float t) {
    switch (e) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        default:
            // Both halves give 0.5 at the middle; t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
}

float cubic(Ease e, float t) {
    float u = 1.0f - t;
    switch (e) {
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        default:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    }
}

float sine(Ease e, float t) {
    switch (e) {
        case Ease::InSine:
            return 1.0f - std::cos(t * PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * PI / 2.0f);
        default:
            return -(std::cos(PI * t) - 1.0f) / 2.0f;
    }
}

float expo(Ease e, float t) {
    switch (e) {
        case Ease::InExpo:
            // Near t = 0 this tends to 2^-10, about 0.001, not 0, so it relies on applyEase for
            // the exact start.
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        default:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    }
}

float back(Ease e, float t) {
    float u = t - 1.0f;
    switch (e) {
        case Ease::InBack:
            return (BACK + 1.0f) * t * t * t - BACK * t * t;
        case Ease::OutBack:
            return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
        default: {
            // The doubled progress needs its own factor s; at t = 0.5 both halves reduce to 1 / 2,
            // so they join without a step.
            float s = BACK_IN_OUT + 1.0f;
            if (t < 0.5f) return (4.0f * t * t * (s * 2.0f * t - BACK_IN_OUT)) / 2.0f;
            float v = 2.0f * t - 2.0f;
            return (v * v * (s * v + BACK_IN_OUT) + 2.0f) / 2.0f;
        }
    }
}

float elastic(Ease e, float t) {
    switch (e) {
        case Ease::InElastic:
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * ELASTIC);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * ELASTIC) + 1.0f;
        default: {
            // At t = 0.5 the angle is -1.125 * 80 = -90 degrees, so s is -1 and both branches give
            // 0.5.
            float s = std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT);
            if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f;
            return std::exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
        }
    }
}

float bounce(Ease e, float t) {
    switch (e) {
        case Ease::InBounce:
            // Bouncing in is bouncing out with time and value both mirrored.
            return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce:
            return outBounce(t);
        default:
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
}

}  // namespace

// A NaN progress fails the first test and gives 0. Results may leave [0, 1] for Back and Elastic,
// so callers must accept values outside it.
float applyEase(Ease ease, float t) {
    // The ends are exact for every curve (the formulas alone miss them by rounding).
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad:
            return quad(ease, t);
        case Ease::InCubic:
        case Ease::OutCubic:
        case Ease::InOutCubic:
            return cubic(ease, t);
        case Ease::InSine:
        case Ease::OutSine:
        case Ease::InOutSine:
            return sine(ease, t);
        case Ease::InExpo:
        case Ease::OutExpo:
        case Ease::InOutExpo:
            return expo(ease, t);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return back(ease, t);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return elastic(ease, t);
        case Ease::InBounce:
        case Ease::OutBounce:
        case Ease::InOutBounce:
            return bounce(ease, t);
    }
    // Reached just by a value outside the enum, which then behaves as linear.
    return t;
}

}  // namespace engine::tween
