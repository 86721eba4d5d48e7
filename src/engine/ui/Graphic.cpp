/*
 * Takes a mesh from local space to one draw call: addQuad appends corners and indices, drawColor
 * gives the colour to put on them, and submit runs the modifier, maps the vertices to the screen
 * and hands both lists to the renderer.
 */
#include "engine/ui/Graphic.h"

#include "engine/FieldReader.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiFrame.h"

namespace engine {

void Graphic::readFields(const FieldReader& r) {
    r.read("color", color_);
    r.read("raycastTarget", raycastTarget_);
}

Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

void Graphic::applyModifier(std::vector<Vertex>& vertices, std::vector<int>& indices) const {
    if (modifier_) modifier_(vertices, indices);
}

void Graphic::submit(UiDrawContext& ctx, const UiFrame& frame, const Texture* texture,
                     std::vector<Vertex>& vertices, std::vector<int>& indices, bool modify) const {
    if (modify) applyModifier(vertices, indices);
    // Checked after the modifier, which may have emptied the mesh.
    if (vertices.empty() || indices.empty()) return;
    // Overwrites the caller's vertices with screen positions, so the mesh must be rebuilt before
    // another submit.
    for (Vertex& v : vertices) v.pos = frame.toScreen.apply(v.pos);
    ctx.renderer.drawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()),
                              indices.data(), static_cast<int>(indices.size()), BlendMode::Alpha);
}

void Graphic::addQuad(std::vector<Vertex>& v, std::vector<int>& i, float x, float y, float w,
                      float h, Color c, Vec2 uv0, Vec2 uv1) {
    // Indices count from the vertices already there: a second quad starts at 4 and adds 4, 5, 6,
    // 4, 6, 7.
    int first = static_cast<int>(v.size());
    v.push_back({{x, y + h}, c, {uv0.x, uv1.y}});
    v.push_back({{x + w, y + h}, c, {uv1.x, uv1.y}});
    v.push_back({{x + w, y}, c, {uv1.x, uv0.y}});
    v.push_back({{x, y}, c, {uv0.x, uv0.y}});
    for (int k : {0, 1, 2, 0, 2, 3}) i.push_back(first + k);
}

}  // namespace engine
