/*
 * Moves an object along a PathCurve in world or local space. capture() builds the curve from the
 * current position and the waypoints, and apply() then samples it by eased progress, so capture()
 * has to come first.
 */
#include "engine/tween/PathTween.h"

#include <utility>

#include "engine/GameObject.h"

namespace engine::tween {

PathTween::PathTween(GameObject* obj, Space space, std::vector<Vec3> waypoints, float duration,
                     PathType type, int resolution)
    : Tween(obj ? std::weak_ptr<void>(obj->weak_from_this()) : std::weak_ptr<void>(), true,
            duration),
      transform_(obj ? &obj->transform() : nullptr),
      space_(space),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {}

void PathTween::write(Vec3 p) {
    if (space_ == Space::World) {
        transform_->setPosition(p);
    } else {
        transform_->setLocalPosition(p);
    }
}

// The start is read in the same space that write() uses. Without waypoints the start is also the
// end, so the object stays put.
void PathTween::capture() {
    Vec3 start = space_ == Space::World ? transform_->position() : transform_->localPosition();
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start);
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    // Must be read before the points are moved into the curve.
    end_ = points.back();
    curve_ = PathCurve(std::move(points), type_, resolution_);
}

void PathTween::apply(float e, bool atEnd) {
    write(atEnd ? end_ : curve_.pointAt(e));
}

}  // namespace engine::tween
