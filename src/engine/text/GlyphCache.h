#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

class Font;

// Every glyph a font has drawn, rendered once into an atlas: its own, or one shared with other
// fonts and sizes. Text that repeats costs no rendering at all.
class GlyphCache {
  public:
    struct Entry {
        int page = -1;  // -1: nothing to draw (spaces, missing glyphs)
        int width = 0, height = 0, xOffset = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    // With an atlas of its own, its pages sized to the font.
    explicit GlyphCache(const Font& font);
    // Into a shared atlas, which must outlive the cache.
    GlyphCache(const Font& font, GlyphAtlas& atlas);
    const Font& font() const { return font_; }

    const Entry& glyph(char32_t c);
    // The page's texture, uploaded again when glyphs were added since the last call.
    const Texture* texture(int page, Renderer& renderer) { return atlas_.texture(page, renderer); }
    int pageCount() const { return atlas_.pageCount(); }
    int pageSize() const { return atlas_.pageSize(); }
    // How many textures its atlas has made (each upload of a page counts).
    int uploads() const { return atlas_.uploads(); }

    static uint32_t whiteTexel(uint8_t alpha) { return GlyphAtlas::whiteTexel(alpha); }

  private:
    Entry insert(char32_t c);

    const Font& font_;
    std::unique_ptr<GlyphAtlas> own_;
    GlyphAtlas& atlas_;
    std::unordered_map<char32_t, Entry> entries_;
};

}  // namespace engine
