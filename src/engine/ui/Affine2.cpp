/*
 * Inverts and builds plane mappings, with the axes stored as columns.
 */
#include "engine/ui/Affine2.h"

#include <cmath>

namespace engine {

// out must be a different object from this one, since its axes are written while the old ones are
// still being read.
bool Affine2::inverse(Affine2& out) const {
    float det = axisX.x * axisY.y - axisY.x * axisX.y;
    if (std::fabs(det) < 1e-12f) {
        out = {};
        return false;
    }
    float inv = 1.0f / det;
    out.axisX = {axisY.y * inv, -axisX.y * inv};
    out.axisY = {-axisY.x * inv, axisX.x * inv};
    // Uses the axes just inverted, so it has to come after them. A scale of 2 with origin 10 gives
    // an axis of 0.5 and an origin of -5, which takes 10 back to 0.
    out.origin = {-(out.axisX.x * origin.x + out.axisY.x * origin.y),
                  -(out.axisX.y * origin.x + out.axisY.y * origin.y)};
    return true;
}

Affine2 Affine2::rotateDeg(float deg) {
    float r = deg * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
    return {{0, 0}, {c, s}, {-s, c}};
}

}  // namespace engine
