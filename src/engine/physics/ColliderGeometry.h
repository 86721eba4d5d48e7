#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// The Box2D shapes of one collider at one scale. Polygons lose Box2D's skin so that triggers
// touch exactly where their outlines meet, and an outline with more corners than Box2D accepts
// becomes a fan of pieces sharing its first corner. A shape without area (zero scale, collinear
// corners, bad numbers) yields no pieces at all.
class ColliderGeometry {
  public:
    ColliderGeometry() = default;
    ColliderGeometry(const ColliderShape& shape, Vec2 scale) { rebuild(shape, scale); }
    // Keeps the storage: a collider that changes size every step allocates nothing.
    void rebuild(const ColliderShape& shape, Vec2 scale);

    const std::vector<b2CircleShape>& circles() const { return circles_; }
    const std::vector<b2PolygonShape>& polygons() const { return polygons_; }
    bool empty() const { return circles_.empty() && polygons_.empty(); }
    // Circles first, then polygons.
    size_t pieceCount() const { return circles_.size() + polygons_.size(); }
    const b2Shape& piece(size_t i) const {
        return i < circles_.size() ? static_cast<const b2Shape&>(circles_[i])
                                   : polygons_[i - circles_.size()];
    }

  private:
    void buildBox(const ColliderShape& shape, Vec2 scale);
    void buildCircle(const ColliderShape& shape, Vec2 scale);
    void buildPolygon(const Vec2* points, size_t n);
    void addPiece(const b2Vec2* corners, size_t n);

    std::vector<b2CircleShape> circles_;
    std::vector<b2PolygonShape> polygons_;
    std::vector<Vec2> scaled_;  // a polygon's corners at the current scale
};

}  // namespace engine
