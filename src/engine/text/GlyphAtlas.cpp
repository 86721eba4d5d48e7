#include "engine/text/GlyphAtlas.h"

#include <SDL_endian.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int PADDING = 1;  // transparent border so linear filtering never bleeds

}  // namespace

uint32_t GlyphAtlas::whiteTexel(uint8_t alpha) {
    // RGBA8 means the bytes R, G, B, A in memory order.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    return 0xFFFFFF00u | alpha;
#else
    return 0x00FFFFFFu | (static_cast<uint32_t>(alpha) << 24);
#endif
}

bool GlyphAtlas::place(Page& p, int w, int h, int& x, int& y) const {
    if (p.shelfX + w > pageSize_) {
        p.shelfY += p.shelfH;
        p.shelfX = 0;
        p.shelfH = 0;
    }
    if (p.shelfY + h > pageSize_ || w > pageSize_) return false;
    x = p.shelfX;
    y = p.shelfY;
    p.shelfX += w;
    p.shelfH = std::max(p.shelfH, h);
    return true;
}

GlyphAtlas::Place GlyphAtlas::add(int width, int height, const std::vector<uint8_t>& alpha) {
    Place at;
    int w = width + PADDING * 2, h = height + PADDING * 2, x = 0, y = 0;
    if (pages_.empty() || !place(pages_.back(), w, h, x, y)) {
        pages_.emplace_back();
        pages_.back().pixels.assign(static_cast<size_t>(pageSize_ * pageSize_), whiteTexel(0));
        if (!place(pages_.back(), w, h, x, y)) return at;  // larger than a page: not drawn
    }
    Page& p = pages_.back();
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            size_t dst = static_cast<size_t>((y + PADDING + row) * pageSize_ + x + PADDING + col);
            p.pixels[dst] = whiteTexel(alpha[static_cast<size_t>(row * width + col)]);
        }
    }
    p.dirty = true;
    float inv = 1.0f / static_cast<float>(pageSize_);
    at.page = static_cast<int>(pages_.size()) - 1;
    at.u0 = static_cast<float>(x + PADDING) * inv;
    at.v0 = static_cast<float>(y + PADDING) * inv;
    at.u1 = static_cast<float>(x + PADDING + width) * inv;
    at.v1 = static_cast<float>(y + PADDING + height) * inv;
    return at;
}

const Texture* GlyphAtlas::texture(int page, Renderer& renderer) {
    if (page < 0 || page >= pageCount()) return nullptr;
    Page& p = pages_[static_cast<size_t>(page)];
    const bool same = p.texture && p.madeBy == &renderer;
    if (p.dirty || !same) {
        // Glyphs are only ever added, so texts drawn earlier this frame lose nothing when
        // the page is rewritten in place; a new texture per change would keep every version
        // alive until the frame is shown.
        if (!same || !renderer.updateTexture(*p.texture, p.pixels.data())) {
            p.texture = renderer.createTexture(pageSize_, pageSize_, p.pixels.data());
        }
        p.madeBy = &renderer;
        p.dirty = false;
        ++uploads_;
    }
    return p.texture.get();
}

}  // namespace engine
