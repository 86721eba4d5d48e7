#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Corners closer than this are welded by Box2D; a piece needs three corners farther apart.
constexpr float MIN_EDGE = 0.01f;
constexpr float MIN_DOUBLE_AREA = MIN_EDGE * MIN_EDGE;

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

Vec2 scaled(Vec2 v, Vec2 scale) {
    return {v.x * scale.x, v.y * scale.y};
}

float distanceSquared(b2Vec2 a, b2Vec2 b) {
    return b2DistanceSquared(a, b);
}

// Box2D silently swaps a degenerate outline for a 2 x 2 box; refuse it before it gets there.
// Any order of corners works: some triangle of well separated corners must have area.
bool hasSolidTriangle(const b2Vec2* c, size_t n) {
    const float minEdge2 = MIN_EDGE * MIN_EDGE;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (distanceSquared(c[i], c[j]) <= minEdge2) continue;
            for (size_t k = j + 1; k < n; ++k) {
                if (distanceSquared(c[i], c[k]) <= minEdge2) continue;
                if (distanceSquared(c[j], c[k]) <= minEdge2) continue;
                if (std::fabs(b2Cross(c[j] - c[i], c[k] - c[i])) > MIN_DOUBLE_AREA) return true;
            }
        }
    }
    return false;
}

}  // namespace

void ColliderGeometry::rebuild(const ColliderShape& shape, Vec2 scale) {
    circles_.clear();
    polygons_.clear();
    if (!finite(scale)) return;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            buildBox(shape, scale);
            break;
        case ColliderShape::Kind::Circle:
            buildCircle(shape, scale);
            break;
        case ColliderShape::Kind::Polygon:
            scaled_.clear();
            for (Vec2 p : shape.points) scaled_.push_back(scaled(p, scale));
            buildPolygon(scaled_.data(), scaled_.size());
            break;
    }
}

void ColliderGeometry::buildBox(const ColliderShape& shape, Vec2 scale) {
    const Vec2 h = shape.halfSize;
    if (!finite(h) || !finite(shape.offset) || !std::isfinite(shape.angleDeg)) return;
    if (h.x <= 0 || h.y <= 0) return;
    Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (Vec2& c : corners) c = scaled(shape.offset + rotateDeg(c, shape.angleDeg), scale);
    buildPolygon(corners, 4);
}

// A circle stays round under uneven scale: it takes the larger of the two factors.
void ColliderGeometry::buildCircle(const ColliderShape& shape, Vec2 scale) {
    const float radius = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (!std::isfinite(radius) || !finite(shape.offset) || radius < MIN_EDGE) return;
    b2CircleShape circle;
    const Vec2 centre = scaled(shape.offset, scale);
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = radius;
    circles_.push_back(circle);
}

// Pieces of at most b2_maxPolygonVertices corners: the first corner plus a run of the outline,
// each run starting where the previous one ended so that the pieces close up without gaps.
void ColliderGeometry::buildPolygon(const Vec2* points, size_t n) {
    if (n < 3 || !std::all_of(points, points + n, finite)) return;
    const size_t run = b2_maxPolygonVertices - 1;
    for (size_t start = 1; start + 1 < n; start += run - 1) {
        b2Vec2 corners[b2_maxPolygonVertices];
        size_t count = 0;
        corners[count++].Set(points[0].x, points[0].y);
        for (size_t i = start; i < std::min(n, start + run); ++i) {
            corners[count++].Set(points[i].x, points[i].y);
        }
        addPiece(corners, count);
    }
}

void ColliderGeometry::addPiece(const b2Vec2* corners, size_t n) {
    if (!hasSolidTriangle(corners, n)) return;
    b2PolygonShape piece;
    piece.Set(corners, static_cast<int32>(n));
    piece.m_radius = 0;
    polygons_.push_back(piece);
}

}  // namespace engine
