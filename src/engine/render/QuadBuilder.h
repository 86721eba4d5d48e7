#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/render/Projection.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

// Appends textured rectangles (two triangles) to a vertex list.
class QuadBuilder {
  public:
    // A picture of `size` world units whose `pivot` (0..1 from its bottom-left) sits at the
    // local origin. The corners go through the object's matrix, so a negative scale
    // mirrors the picture. Vertex order: top-left, top-right, bottom-right, bottom-left.
    static void append(std::vector<Vertex>& vertices, std::vector<int>& indices,
                       const WorldMatrix& m, const Projection& p, Vec2 size, Vec2 pivot,
                       Color color);
};

}  // namespace engine
