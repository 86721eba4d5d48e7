#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphCache;

// Quads for laid-out text, one batch per atlas page. Positions are the layout's (design
// pixels from the rectangle's top-left, y down); marked characters keep their mark's colour
// with the base alpha applied, the rest take the base colour.
class TextMesh {
  public:
    struct Batch {
        int page = 0;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    static std::vector<Batch> build(const TextLayout::Result& layout, GlyphCache& glyphs,
                                    Color base);
    // The colours of a mesh `build` made from this layout, for another base colour: a fading
    // text keeps its vertices and only repaints them.
    static void recolor(std::vector<Batch>& batches, const TextLayout::Result& layout,
                        GlyphCache& glyphs, Color base);
    static void addQuad(Batch& b, float x0, float y0, float x1, float y1, Vec2 uv0, Vec2 uv1,
                        Color c);
};

}  // namespace engine
