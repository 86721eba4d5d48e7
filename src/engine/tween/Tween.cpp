/*
 * Turns a playback time into eased progress: seek checks the lifetime, captures the start on the
 * first call that finds the target alive, then hands the progress to the subclass's apply.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <utility>

namespace engine::tween {

Tween::Tween(std::weak_ptr<void> life, bool bound, float duration)
    : life_(std::move(life)),
      bound_(bound),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0.0f) {}

TweenPtr Tween::setEase(Ease e) {
    ease_ = e;
    return std::static_pointer_cast<Tween>(shared_from_this());
}

// Has to be set before the first seek, because the end value is worked out once, in capture.
TweenPtr Tween::setRelative(bool relative) {
    relative_ = relative;
    return std::static_pointer_cast<Tween>(shared_from_this());
}

void Tween::seek(double t, bool forward, bool) {
    if (!isAlive()) return;
    if (!captured_) {
        captured_ = true;
        capture();
    }
    // A zero duration has no fraction to compute, so playing forward lands on the end and backward
    // on the start. Otherwise 0.5 s of 2 s gives 0.25.
    float p = duration_ > 0 ? static_cast<float>(t / duration_) : (forward ? 1.0f : 0.0f);
    if (p >= 1.0f) {
        // The end skips the easing, so rounding or a curve that does not finish at 1 cannot shift
        // the final value.
        apply(1.0f, true);
    } else {
        apply(applyEase(ease_, p), false);
    }
}

}  // namespace engine::tween
