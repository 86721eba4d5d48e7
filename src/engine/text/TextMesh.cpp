/*
 * Turns laid-out glyphs into coloured, textured quads grouped by atlas page, and can later repaint
 * them in place. Both methods walk the layout in the same order and skip the same undrawn glyphs,
 * which is what lets recolor find each glyph's vertices without a stored mapping.
 */
#include "engine/text/TextMesh.h"

#include "engine/text/GlyphCache.h"

namespace engine {

namespace {

Color glyphColor(const TextLayout::Glyph& g, Color base) {
    return g.marked ? Color{g.color.r, g.color.g, g.color.b, g.color.a * base.a} : base;
}

}  // namespace

void TextMesh::addQuad(Batch& b, float x0, float y0, float x1, float y1, Vec2 uv0, Vec2 uv1,
                       Color c) {
    int first = static_cast<int>(b.vertices.size());
    b.vertices.push_back({{x0, y0}, c, {uv0.x, uv0.y}});
    b.vertices.push_back({{x1, y0}, c, {uv1.x, uv0.y}});
    b.vertices.push_back({{x1, y1}, c, {uv1.x, uv1.y}});
    b.vertices.push_back({{x0, y1}, c, {uv0.x, uv1.y}});
    // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a batch uses
    // vertices 4 to 7.
    for (int k : {0, 1, 2, 0, 2, 3}) b.indices.push_back(first + k);
}

std::vector<TextMesh::Batch> TextMesh::build(const TextLayout::Result& layout, GlyphCache& glyphs,
                                             Color base) {
    std::vector<Batch> batches;
    for (const TextLayout::Glyph& g : layout.glyphs) {
        const GlyphCache::Entry& e = glyphs.glyph(g.ch);
        if (e.page < 0) continue;
        // Until the loop ends, a batch's position equals its page number, so gaps are filled with
        // empty batches.
        while (static_cast<int>(batches.size()) <= e.page) {
            batches.push_back({static_cast<int>(batches.size()), {}, {}});
        }
        Color c = glyphColor(g, base);
        float x0 = g.x + static_cast<float>(e.xOffset);
        addQuad(batches[static_cast<size_t>(e.page)], x0, g.y, x0 + static_cast<float>(e.width),
                g.y + static_cast<float>(e.height), {e.u0, e.v0}, {e.u1, e.v1}, c);
    }
    // From here on position and page can differ, so users must read Batch::page.
    std::erase_if(batches, [](const Batch& b) { return b.vertices.empty(); });
    return batches;
}

// Needs the layout the batches were built from; another one would paint the wrong quads. next
// holds, per page, the first vertex of the next glyph, so a page's third glyph starts at vertex 8.
void TextMesh::recolor(std::vector<Batch>& batches, const TextLayout::Result& layout,
                       GlyphCache& glyphs, Color base) {
    std::vector<Batch*> byPage;
    std::vector<size_t> next;
    for (Batch& b : batches) {
        if (b.page >= static_cast<int>(byPage.size()))
            byPage.resize(static_cast<size_t>(b.page) + 1);
        byPage[static_cast<size_t>(b.page)] = &b;
    }
    next.assign(byPage.size(), 0);
    for (const TextLayout::Glyph& g : layout.glyphs) {
        const GlyphCache::Entry& e = glyphs.glyph(g.ch);
        if (e.page < 0 || e.page >= static_cast<int>(byPage.size())) continue;
        Batch* b = byPage[static_cast<size_t>(e.page)];
        size_t& at = next[static_cast<size_t>(e.page)];
        // Guards against a page without a batch and against running past its vertices.
        if (!b || at + 4 > b->vertices.size()) continue;
        Color c = glyphColor(g, base);
        for (size_t k = 0; k < 4; ++k) b->vertices[at + k].color = c;
        at += 4;
    }
}

}  // namespace engine
