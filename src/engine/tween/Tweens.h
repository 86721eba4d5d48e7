#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {
class GameObject;
class Tintable;
}  // namespace engine

// Builders for the usual tweens. Object tweens are bound to the object's lifetime (it must
// be owned by the Engine); every start value is read when the step starts. Default ease
// out-quadratic; change it with ->setEase(Ease::Linear).
namespace engine::tween {

// World position.
TweenPtr moveTo(GameObject* obj, Vec3 target, float duration);
TweenPtr moveBy(GameObject* obj, Vec3 delta, float duration);
TweenPtr moveXTo(GameObject* obj, float x, float duration);
TweenPtr moveYTo(GameObject* obj, float y, float duration);
// Position relative to the parent.
TweenPtr localMoveTo(GameObject* obj, Vec3 target, float duration);
TweenPtr localMoveBy(GameObject* obj, Vec3 delta, float duration);
TweenPtr localMoveXTo(GameObject* obj, float x, float duration);
TweenPtr localMoveYTo(GameObject* obj, float y, float duration);

// count hops of the given height on the way (see JumpTween); jumpBy(obj, {}, ...) hops in
// place.
TweenPtr jumpTo(GameObject* obj, Vec3 target, float height, int count, float duration);
TweenPtr jumpBy(GameObject* obj, Vec3 delta, float height, int count, float duration);

// To an angle the shortest way, or by an angle (any amount).
TweenPtr rotateTo(GameObject* obj, float degrees, float duration);
TweenPtr rotateBy(GameObject* obj, float degrees, float duration);
TweenPtr localRotateTo(GameObject* obj, float degrees, float duration);
TweenPtr localRotateBy(GameObject* obj, float degrees, float duration);

// Local scale.
TweenPtr scaleTo(GameObject* obj, Vec3 scale, float duration);
TweenPtr scaleTo(GameObject* obj, float uniform, float duration);

// From the position at step start through the waypoints (world or local), constant speed.
TweenPtr path(GameObject* obj, std::vector<Vec3> waypoints, float duration,
              PathType type = PathType::CatmullRom, int resolution = 10);
TweenPtr localPath(GameObject* obj, std::vector<Vec3> waypoints, float duration,
                   PathType type = PathType::CatmullRom, int resolution = 10);

// Colour of a sprite, image or text; life is the lifetime of whatever owns it.
TweenPtr fadeTo(Tintable* target, std::weak_ptr<void> life, float alpha, float duration);
TweenPtr colorTo(Tintable* target, std::weak_ptr<void> life, Color color, float duration);

// Any float, Vec3 or Color value, bound to a lifetime.
template <class T>
TweenPtr to(std::weak_ptr<void> life, std::type_identity_t<std::function<T()>> get,
            std::type_identity_t<std::function<void(const T&)>> set, T end, float duration) {
    return std::make_shared<ValueTween<T>>(std::move(life), true, std::move(get), std::move(set),
                                           end, duration);
}

// The same for a value that outlives every sequence (owned by the caller).
template <class T>
TweenPtr to(std::type_identity_t<std::function<T()>> get,
            std::type_identity_t<std::function<void(const T&)>> set, T end, float duration) {
    return std::make_shared<ValueTween<T>>(std::weak_ptr<void>(), false, std::move(get),
                                           std::move(set), end, duration);
}

}  // namespace engine::tween
