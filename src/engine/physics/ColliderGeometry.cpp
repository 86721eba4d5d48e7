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
bool hasSolidTriangle(const std::vector<b2Vec2>& c) {
    const float minEdge2 = MIN_EDGE * MIN_EDGE;
    for (size_t i = 0; i < c.size(); ++i) {
        for (size_t j = i + 1; j < c.size(); ++j) {
            if (distanceSquared(c[i], c[j]) <= minEdge2) continue;
            for (size_t k = j + 1; k < c.size(); ++k) {
                if (distanceSquared(c[i], c[k]) <= minEdge2) continue;
                if (distanceSquared(c[j], c[k]) <= minEdge2) continue;
                if (std::fabs(b2Cross(c[j] - c[i], c[k] - c[i])) > MIN_DOUBLE_AREA) return true;
            }
        }
    }
    return false;
}

}  // namespace

ColliderGeometry::ColliderGeometry(const ColliderShape& shape, Vec2 scale) {
    if (!finite(scale)) return;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            buildBox(shape, scale);
            break;
        case ColliderShape::Kind::Circle:
            buildCircle(shape, scale);
            break;
        case ColliderShape::Kind::Polygon: {
            std::vector<Vec2> points;
            points.reserve(shape.points.size());
            for (Vec2 p : shape.points) points.push_back(scaled(p, scale));
            buildPolygon(points);
            break;
        }
    }
}

void ColliderGeometry::buildBox(const ColliderShape& shape, Vec2 scale) {
    const Vec2 h = shape.halfSize;
    if (!finite(h) || !finite(shape.offset) || !std::isfinite(shape.angleDeg)) return;
    if (h.x <= 0 || h.y <= 0) return;
    std::vector<Vec2> corners;
    for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        corners.push_back(scaled(shape.offset + rotateDeg(c, shape.angleDeg), scale));
    }
    buildPolygon(corners);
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
void ColliderGeometry::buildPolygon(const std::vector<Vec2>& points) {
    const size_t n = points.size();
    if (n < 3 || !std::all_of(points.begin(), points.end(), finite)) return;
    const size_t run = b2_maxPolygonVertices - 1;
    for (size_t start = 1; start + 1 < n; start += run - 1) {
        std::vector<b2Vec2> corners{{points[0].x, points[0].y}};
        for (size_t i = start; i < std::min(n, start + run); ++i) {
            corners.push_back({points[i].x, points[i].y});
        }
        addPiece(corners);
    }
}

void ColliderGeometry::addPiece(const std::vector<b2Vec2>& corners) {
    if (!hasSolidTriangle(corners)) return;
    b2PolygonShape piece;
    piece.Set(corners.data(), static_cast<int32>(corners.size()));
    piece.m_radius = 0;
    polygons_.push_back(piece);
}

}  // namespace engine
