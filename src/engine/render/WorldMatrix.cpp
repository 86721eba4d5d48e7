#include "engine/render/WorldMatrix.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

// The images of the local origin and unit axes, taken up the chain together exactly as
// Transform::transformPoint takes each one, so every level's turn is worked out once.
WorldMatrix WorldMatrix::of(const Transform& t) {
    Vec2 points[] = {{0, 0}, {1, 0}, {0, 1}};
    for (const Transform* level = &t; level; level = level->parent()) {
        const Vec3 scale = level->localScale();
        const Vec3 position = level->localPosition();
        const float r = level->localRotation() * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
        for (Vec2& p : points) {
            const Vec2 scaled{p.x * scale.x, p.y * scale.y};
            p = {scaled.x * c - scaled.y * s + position.x,
                 scaled.x * s + scaled.y * c + position.y};
        }
    }
    const Vec2 o = points[0];
    return {o, points[1] - o, points[2] - o};
}

}  // namespace engine
