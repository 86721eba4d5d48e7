/*
 * Animates one of three vector properties of a transform between a captured start and an end
 * value. The base class calls capture once, before the first apply, and both run only while the
 * object's lifetime lasts, which is what keeps the raw transform pointer usable.
 */
#include "engine/tween/TransformTween.h"

#include "engine/GameObject.h"

namespace engine::tween {

namespace {

std::weak_ptr<void> lifeOf(GameObject* obj) {
    return obj ? std::weak_ptr<void>(obj->weak_from_this()) : std::weak_ptr<void>();
}

}  // namespace

// The lifetime is always bound, so a null object gives an empty life that counts as expired, and
// the null transform_ is never dereferenced.
TransformTween::TransformTween(GameObject* obj, Channel channel, Vec3 value, float duration,
                               uint8_t axes)
    : Tween(lifeOf(obj), true, duration),
      transform_(obj ? &obj->transform() : nullptr),
      channel_(channel),
      axes_(axes),
      value_(value) {}

Vec3 TransformTween::read() const {
    switch (channel_) {
        case Channel::Position:
            return transform_->position();
        case Channel::LocalPosition:
            return transform_->localPosition();
        case Channel::LocalScale:
            return transform_->localScale();
    }
    return {};
}

void TransformTween::write(Vec3 v) {
    switch (channel_) {
        case Channel::Position:
            transform_->setPosition(v);
            break;
        case Channel::LocalPosition:
            transform_->setLocalPosition(v);
            break;
        case Channel::LocalScale:
            transform_->setLocalScale(v);
            break;
    }
}

void TransformTween::capture() {
    start_ = read();
    // value_ itself stays unchanged: from a start x of 3, a value_ x of 2 ends at 5 when relative
    // and at 2 otherwise.
    end_ = isRelative() ? start_ + value_ : value_;
}

void TransformTween::apply(float e, bool atEnd) {
    Vec3 v = atEnd ? end_ : lerp(start_, end_, e);
    if (axes_ != ALL_AXES) {
        // Masked-out axes are read afresh on each call instead of taken from start_, so another
        // tween or script can move them meanwhile. With AXIS_X alone, x from 0 to 10 at e = 0.5
        // writes 5 and puts the current y and z back.
        Vec3 now = read();
        if (!(axes_ & AXIS_X)) v.x = now.x;
        if (!(axes_ & AXIS_Y)) v.y = now.y;
        if (!(axes_ & AXIS_Z)) v.z = now.z;
    }
    write(v);
}

}  // namespace engine::tween
