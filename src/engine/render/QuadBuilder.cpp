/*
 * Lays out a rectangle around its pivot and appends its corners, in design pixels, with the
 * indices of two triangles.
 */
#include "engine/render/QuadBuilder.h"

namespace engine {

void QuadBuilder::append(std::vector<Vertex>& vertices, std::vector<int>& indices,
                         const WorldMatrix& m, const Projection& p, Vec2 size, Vec2 pivot,
                         Color color) {
    // Size 2 with pivot 0.5 runs from -1 to 1; pivot 0 runs from 0 to 2.
    float left = -pivot.x * size.x, right = left + size.x;
    float bottom = -pivot.y * size.y, top = bottom + size.y;
    int base = static_cast<int>(vertices.size());
    vertices.push_back({p.toDesign(m.apply({left, top})), color, {0, 0}});
    vertices.push_back({p.toDesign(m.apply({right, top})), color, {1, 0}});
    vertices.push_back({p.toDesign(m.apply({right, bottom})), color, {1, 1}});
    vertices.push_back({p.toDesign(m.apply({left, bottom})), color, {0, 1}});
    // Offset by the vertices already there, so quads can share a list: the second one uses 4, 5, 6
    // and 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

}  // namespace engine
