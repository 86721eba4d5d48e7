#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Square pages that glyph bitmaps are packed into, shelf by shelf. One atlas can serve every
// font and size, so a screen of many text sizes fills a page or two instead of a page each.
// A page's texture is made through the renderer when first drawn and made again only after
// new glyphs joined it.
class GlyphAtlas {
  public:
    struct Place {
        int page = -1;  // -1: it did not fit
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    explicit GlyphAtlas(int pageSize) : pageSize_(pageSize) {}

    // Copies a width x height coverage bitmap (one byte a texel) into a page.
    Place add(int width, int height, const std::vector<uint8_t>& alpha);
    const Texture* texture(int page, Renderer& renderer);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int pageSize() const { return pageSize_; }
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
    bool place(Page& p, int w, int h, int& x, int& y) const;

    int pageSize_;
    std::vector<Page> pages_;
    int uploads_ = 0;
};

}  // namespace engine
