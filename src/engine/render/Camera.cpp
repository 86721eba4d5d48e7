/*
 * Maps between world units and design pixels from the camera's position and half height, and works
 * out how much extra world a narrow window shows.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"

namespace engine {

void Camera::readFields(const FieldReader& r) {
    float s = size_;
    r.read("size", s);
    // Going through setSize() keeps the old size when the field is zero or negative, so
    // projection() does not divide by zero.
    setSize(s);
    r.read("background", background_);
    r.read("fitWidth", fitWidth_);
}

float Camera::effectiveSize(float windowAspect) const {
    float designAspect = engine().designSize().aspect();
    if (!fitWidth_ || windowAspect <= 0 || windowAspect >= designAspect) return size_;
    return size_ * designAspect / windowAspect;
}

DesignRect Camera::worldArea(DesignRect visible) const {
    DesignSize design = engine().designSize();
    if (!fitWidth_ || visible.h <= design.h()) return design.area();
    return {0, visible.y, design.w(), visible.h};
}

Projection Camera::projection() const {
    Vec3 p = transform().position();
    DesignSize design = engine().designSize();
    // Pixels per world unit: a design height of 720 at size 5 gives 360 / 5 = 72.
    return {p.xy(), design.h() * 0.5f / size_, design};
}

Vec3 Camera::designToWorld(Vec2 design) const {
    Vec2 w = projection().toWorld(design);
    return {w.x, w.y, 0};
}

}  // namespace engine
