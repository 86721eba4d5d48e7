#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/FieldReader.h"
#include "engine/Transform.h"

namespace engine {

void Camera::readFields(const FieldReader& r) {
    float s = size_;
    r.read("size", s);
    setSize(s);
    r.read("background", background_);
    r.read("fitWidth", fitWidth_);
}

float Camera::effectiveSize(float windowAspect) const {
    if (!fitWidth_ || windowAspect <= 0 || windowAspect >= DESIGN_ASPECT) return size_;
    return size_ * DESIGN_ASPECT / windowAspect;
}

DesignRect Camera::worldArea(DesignRect visible) const {
    if (!fitWidth_ || visible.h <= DESIGN_HEIGHT) return DESIGN_AREA;
    return {0, visible.y, DESIGN_WIDTH, visible.h};
}

Projection Camera::projection() const {
    Vec3 p = transform().position();
    return {p.xy(), DESIGN_HEIGHT * 0.5f / size_};
}

Vec3 Camera::designToWorld(Vec2 design) const {
    Vec2 w = projection().toWorld(design);
    return {w.x, w.y, 0};
}

}  // namespace engine
