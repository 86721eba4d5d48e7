/*
 * Moves an object along a straight line and adds a hop offset to y. capture() must run before
 * apply(), which reads the start and end it stores.
 */
#include "engine/tween/JumpTween.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine::tween {

JumpTween::JumpTween(GameObject* obj, Vec3 value, float height, int count, float duration)
    : Tween(obj ? std::weak_ptr<void>(obj->weak_from_this()) : std::weak_ptr<void>(), true,
            duration),
      transform_(obj ? &obj->transform() : nullptr),
      value_(value),
      height_(height),
      count_(count < 1 ? 1 : count) {}

// The fractional part f restarts for each hop, and 4 f (1 - f) peaks at 1 when f = 0.5. With two
// hops, p = 0.25 gives the full height and p = 0.5 gives 0.
float JumpTween::arc(float p, float height, int count) {
    float u = p * static_cast<float>(count);
    float f = u - std::floor(u);
    return height * 4.0f * f * (1.0f - f);
}

void JumpTween::capture() {
    start_ = transform_->position();
    end_ = isRelative() ? start_ + value_ : value_;
}

void JumpTween::apply(float e, bool atEnd) {
    if (atEnd) {
        transform_->setPosition(end_);
        return;
    }
    Vec3 p = lerp(start_, end_, e);
    p.y += arc(e, height_, count_);
    transform_->setPosition(p);
}

}  // namespace engine::tween
