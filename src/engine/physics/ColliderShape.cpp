/*
 * Each factory fills only the fields its kind uses and leaves the rest at their defaults. Input is
 * stored as given; sizes and corners are checked when the Box2D geometry is built.
 */
#include "engine/physics/ColliderShape.h"

#include <utility>

namespace engine {

ColliderShape ColliderShape::box(Vec2 halfSize, Vec2 offset, float angleDeg) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.halfSize = halfSize;
    s.offset = offset;
    s.angleDeg = angleDeg;
    return s;
}

ColliderShape ColliderShape::circle(float radius, Vec2 offset) {
    ColliderShape s;
    s.kind = Kind::Circle;
    s.radius = radius;
    s.offset = offset;
    return s;
}

ColliderShape ColliderShape::polygon(std::vector<Vec2> points) {
    ColliderShape s;
    s.kind = Kind::Polygon;
    s.points = std::move(points);
    return s;
}

}  // namespace engine
