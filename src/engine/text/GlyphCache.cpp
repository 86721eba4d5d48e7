/*
 * Looks glyphs up by code point. The first request renders the glyph and packs its bitmap into the
 * atlas, and later ones read the stored entry. Missing and blank glyphs are stored as well, so
 * they are not tried again.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace engine {

namespace {

int pageSizeFor(const Font& f) {
    // A font 40 high wants 640 and gets 1024; sizes double from 256 and stop at 2048.
    int want = f.height() * 16, size = 256;
    while (size < want && size < 2048) size *= 2;
    return size;
}

}  // namespace

GlyphCache::GlyphCache(const Font& font)
    : font_(font), own_(std::make_unique<GlyphAtlas>(pageSizeFor(font))), atlas_(*own_) {}

GlyphCache::GlyphCache(const Font& font, GlyphAtlas& atlas) : font_(font), atlas_(atlas) {}

const GlyphCache::Entry& GlyphCache::glyph(char32_t c) {
    auto it = entries_.find(c);
    if (it != entries_.end()) return it->second;
    // The returned reference survives later insertions, because unordered_map does not move its
    // elements.
    return entries_[c] = insert(c);
}

GlyphCache::Entry GlyphCache::insert(char32_t c) {
    Entry e;
    if (!font_.hasGlyph(c)) return e;
    GlyphBitmap g = font_.render(c);
    e.width = g.width;
    e.height = g.height;
    e.xOffset = g.xOffset;
    bool ink = std::any_of(g.alpha.begin(), g.alpha.end(), [](uint8_t a) { return a > 0; });
    // A blank glyph keeps its measured size but takes no room in the atlas.
    if (!ink) return e;
    GlyphAtlas::Place at = atlas_.add(g.width, g.height, g.alpha);
    if (at.page < 0) return e;
    e.page = at.page;
    e.u0 = at.u0;
    e.v0 = at.v0;
    e.u1 = at.u1;
    e.v1 = at.v1;
    return e;
}

}  // namespace engine
