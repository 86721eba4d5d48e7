#pragma once

namespace engine::tween {

// Easing curves: progress in [0, 1] to eased progress. Every curve maps 0 to 0 and 1 to 1
// exactly, so a step always lands on its end value; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when no ease is named.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

float applyEase(Ease ease, float t);

}  // namespace engine::tween
