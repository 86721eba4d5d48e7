/*
 * Builds the ready-made tweens by translating each call into a tween class, a space or channel,
 * and a relative flag. Nothing is read from or written to the object here; the tween does that
 * once it plays. The To and By variants of a builder differ only in setRelative, and the object
 * builders share two small helpers for transforms and rotations.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/tween/ColorTween.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/TransformTween.h"

namespace engine::tween {

namespace {

using Channel = TransformTween::Channel;

TweenPtr transformTween(GameObject* obj, Channel ch, Vec3 v, float duration,
                        uint8_t axes = TransformTween::ALL_AXES) {
    // Made as a shared_ptr from the start, because setEase and setRelative return
    // shared_from_this, which needs an existing owner.
    return std::make_shared<TransformTween>(obj, ch, v, duration, axes);
}

TweenPtr rotation(GameObject* obj, RotationTween::Space space, float deg, float duration, bool by) {
    // The angle is passed on in the same way for both kinds of turn: 90 is a goal when by is false
    // and an amount to add when it is true.
    return std::make_shared<RotationTween>(obj, space, deg, duration)->setRelative(by);
}

}  // namespace

TweenPtr moveTo(GameObject* obj, Vec3 target, float duration) {
    return transformTween(obj, Channel::Position, target, duration);
}

TweenPtr moveBy(GameObject* obj, Vec3 delta, float duration) {
    // The offset counts from wherever the object stands when the step starts, so two moveBy steps
    // of 2 in a row, starting at x = 3, end at 5 and then at 7.
    return transformTween(obj, Channel::Position, delta, duration)->setRelative();
}

TweenPtr moveXTo(GameObject* obj, float x, float duration) {
    // The zeros for y and z are filler: the axis mask keeps them from being written, so the object
    // does not drift towards 0 on those axes.
    return transformTween(obj, Channel::Position, {x, 0, 0}, duration, TransformTween::AXIS_X);
}

TweenPtr moveYTo(GameObject* obj, float y, float duration) {
    return transformTween(obj, Channel::Position, {0, y, 0}, duration, TransformTween::AXIS_Y);
}

TweenPtr localMoveTo(GameObject* obj, Vec3 target, float duration) {
    return transformTween(obj, Channel::LocalPosition, target, duration);
}

TweenPtr localMoveBy(GameObject* obj, Vec3 delta, float duration) {
    // Adds the delta in the parent's space, so a rotated or scaled parent changes the distance and
    // direction seen in the world.
    return transformTween(obj, Channel::LocalPosition, delta, duration)->setRelative();
}

TweenPtr localMoveXTo(GameObject* obj, float x, float duration) {
    return transformTween(obj, Channel::LocalPosition, {x, 0, 0}, duration, TransformTween::AXIS_X);
}

TweenPtr localMoveYTo(GameObject* obj, float y, float duration) {
    // Only y is driven, so this can run beside localMoveXTo on the same object, each with its own
    // duration and ease.
    return transformTween(obj, Channel::LocalPosition, {0, y, 0}, duration, TransformTween::AXIS_Y);
}

TweenPtr jumpTo(GameObject* obj, Vec3 target, float height, int count, float duration) {
    return std::make_shared<JumpTween>(obj, target, height, count, duration);
}

TweenPtr jumpBy(GameObject* obj, Vec3 delta, float height, int count, float duration) {
    // The same tween as jumpTo, with delta passed where the target goes and made an offset by the
    // relative flag.
    return std::make_shared<JumpTween>(obj, delta, height, count, duration)->setRelative();
}

TweenPtr rotateTo(GameObject* obj, float degrees, float duration) {
    return rotation(obj, RotationTween::Space::World, degrees, duration, false);
}

TweenPtr rotateBy(GameObject* obj, float degrees, float duration) {
    return rotation(obj, RotationTween::Space::World, degrees, duration, true);
}

TweenPtr localRotateTo(GameObject* obj, float degrees, float duration) {
    return rotation(obj, RotationTween::Space::Local, degrees, duration, false);
}

TweenPtr localRotateBy(GameObject* obj, float degrees, float duration) {
    return rotation(obj, RotationTween::Space::Local, degrees, duration, true);
}

TweenPtr scaleTo(GameObject* obj, Vec3 scale, float duration) {
    // The scale is absolute: from 1.5, a target of 2 ends at 2, not at 3.
    return transformTween(obj, Channel::LocalScale, scale, duration);
}

TweenPtr scaleTo(GameObject* obj, float uniform, float duration) {
    // Naming Vec3 picks the other overload; a uniform 2 becomes {2, 2, 2}.
    return scaleTo(obj, Vec3{uniform, uniform, uniform}, duration);
}

TweenPtr path(GameObject* obj, std::vector<Vec3> waypoints, float duration, PathType type,
              int resolution) {
    // The waypoints arrive by value and are moved into the tween, so a caller's temporary list is
    // not copied again.
    return std::make_shared<PathTween>(obj, PathTween::Space::World, std::move(waypoints), duration,
                                       type, resolution);
}

TweenPtr localPath(GameObject* obj, std::vector<Vec3> waypoints, float duration, PathType type,
                   int resolution) {
    return std::make_shared<PathTween>(obj, PathTween::Space::Local, std::move(waypoints), duration,
                                       type, resolution);
}

TweenPtr fadeTo(Tintable* target, std::weak_ptr<void> life, float alpha, float duration) {
    // Only the alpha comes from the caller and the other channels are filled with 1. The true that
    // follows is what sets this tween apart from colorTo, which passes a full colour with false.
    return std::make_shared<ColorTween>(target, std::move(life), Color{1, 1, 1, alpha}, true,
                                        duration);
}

TweenPtr colorTo(Tintable* target, std::weak_ptr<void> life, Color color, float duration) {
    return std::make_shared<ColorTween>(target, std::move(life), color, false, duration);
}

}  // namespace engine::tween
