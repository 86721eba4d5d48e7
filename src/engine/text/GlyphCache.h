#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Font;

// Every glyph a font has drawn, rendered once into atlas pages. A page's texture is made
// through the renderer when first drawn and made again only after new glyphs joined it,
// so text that repeats costs no rendering at all.
class GlyphCache {
  public:
    struct Entry {
        int page = -1;  // -1: nothing to draw (spaces, missing glyphs)
        int width = 0, height = 0, xOffset = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    explicit GlyphCache(const Font& font);
    const Font& font() const { return font_; }

    const Entry& glyph(char32_t c);
    // The page's texture, uploaded again when glyphs were added since the last call.
    const Texture* texture(int page, Renderer& renderer);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int pageSize() const { return pageSize_; }
    // How many textures this cache has made (each upload of a page counts).
    int uploads() const { return uploads_; }

    // A texel of white with the given coverage, in the renderer's RGBA8 layout.
    static uint32_t whiteTexel(uint8_t alpha);

  private:
    struct Page {
        std::vector<uint32_t> pixels;
        int shelfX = 0, shelfY = 0, shelfH = 0;
        TexturePtr texture;
        Renderer* madeBy = nullptr;
        bool dirty = true;
    };
    Entry insert(char32_t c);
    bool place(Page& p, int w, int h, int& x, int& y) const;

    const Font& font_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<char32_t, Entry> entries_;
    int uploads_ = 0;
};

}  // namespace engine
