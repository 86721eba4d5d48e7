#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

// Local-space outline of a trigger collider. Scale is not part of it: the world applies the
// owner's scale on top, so one shape serves every size of its owner.
struct ColliderShape {
    enum class Kind { Box, Circle, Polygon };

    Kind kind = Kind::Box;
    Vec2 halfSize{0.5f, 0.5f};  // box
    float radius = 0.5f;        // circle
    Vec2 offset;                // box and circle centre
    float angleDeg = 0;         // box
    std::vector<Vec2> points;   // polygon: convex, in order round the outline (either winding)

    static ColliderShape box(Vec2 halfSize, Vec2 offset = {}, float angleDeg = 0);
    static ColliderShape circle(float radius, Vec2 offset = {});
    static ColliderShape polygon(std::vector<Vec2> points);
};

}  // namespace engine
