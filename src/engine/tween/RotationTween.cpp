/*
 * Turns an object by interpolating from a captured start angle. capture() stores the start, the
 * signed turn and the final angle, which apply() then writes in the chosen space.
 */
#include "engine/tween/RotationTween.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine::tween {

RotationTween::RotationTween(GameObject* obj, Space space, float degrees, float duration)
    : Tween(obj ? std::weak_ptr<void>(obj->weak_from_this()) : std::weak_ptr<void>(), true,
            duration),
      transform_(obj ? &obj->transform() : nullptr),
      space_(space),
      value_(degrees) {}

float RotationTween::shortestTurn(float from, float to) {
    // fmod keeps the sign and stays within one turn, so a single correction is enough: 170 to -170
    // gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float RotationTween::read() const {
    return space_ == Space::World ? transform_->rotation() : transform_->localRotation();
}

void RotationTween::write(float deg) {
    if (space_ == Space::World) {
        transform_->setRotation(deg);
    } else {
        transform_->setLocalRotation(deg);
    }
}

void RotationTween::capture() {
    // The turn and the end are kept apart: that same move passes through 190 but finishes by
    // writing -170.
    start_ = read();
    turn_ = isRelative() ? value_ : shortestTurn(start_, value_);
    end_ = isRelative() ? start_ + value_ : value_;
}

void RotationTween::apply(float e, bool atEnd) {
    write(atEnd ? end_ : start_ + turn_ * e);
}

}  // namespace engine::tween
