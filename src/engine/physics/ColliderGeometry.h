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
    ColliderGeometry(const ColliderShape& shape, Vec2 scale);

    const std::vector<b2CircleShape>& circles() const { return circles_; }
    const std::vector<b2PolygonShape>& polygons() const { return polygons_; }
    bool empty() const { return circles_.empty() && polygons_.empty(); }

  private:
    void buildBox(const ColliderShape& shape, Vec2 scale);
    void buildCircle(const ColliderShape& shape, Vec2 scale);
    void buildPolygon(const std::vector<Vec2>& points);
    void addPiece(const std::vector<b2Vec2>& corners);

    std::vector<b2CircleShape> circles_;
    std::vector<b2PolygonShape> polygons_;
};

}  // namespace engine
