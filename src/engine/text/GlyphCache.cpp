#include "engine/text/GlyphCache.h"

#include <SDL_endian.h>

#include <algorithm>

#include "engine/text/Font.h"

namespace engine {

namespace {

constexpr int PADDING = 1;  // transparent border so linear filtering never bleeds

int pageSizeFor(const Font& f) {
    int want = f.height() * 16, size = 256;
    while (size < want && size < 2048) size *= 2;
    return size;
}

}  // namespace

uint32_t GlyphCache::whiteTexel(uint8_t alpha) {
    // RGBA8 means the bytes R, G, B, A in memory order.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    return 0xFFFFFF00u | alpha;
#else
    return 0x00FFFFFFu | (static_cast<uint32_t>(alpha) << 24);
#endif
}

GlyphCache::GlyphCache(const Font& font) : font_(font), pageSize_(pageSizeFor(font)) {}

const GlyphCache::Entry& GlyphCache::glyph(char32_t c) {
    auto it = entries_.find(c);
    if (it != entries_.end()) return it->second;
    return entries_[c] = insert(c);
}

bool GlyphCache::place(Page& p, int w, int h, int& x, int& y) const {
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

GlyphCache::Entry GlyphCache::insert(char32_t c) {
    Entry e;
    if (!font_.hasGlyph(c)) return e;
    GlyphBitmap g = font_.render(c);
    e.width = g.width;
    e.height = g.height;
    e.xOffset = g.xOffset;
    bool ink = std::any_of(g.alpha.begin(), g.alpha.end(), [](uint8_t a) { return a > 0; });
    if (!ink) return e;
    int w = g.width + PADDING * 2, h = g.height + PADDING * 2, x = 0, y = 0;
    if (pages_.empty() || !place(pages_.back(), w, h, x, y)) {
        pages_.emplace_back();
        pages_.back().pixels.assign(static_cast<size_t>(pageSize_ * pageSize_), whiteTexel(0));
        if (!place(pages_.back(), w, h, x, y)) return e;  // larger than a page: not drawn
    }
    Page& p = pages_.back();
    for (int row = 0; row < g.height; ++row) {
        for (int col = 0; col < g.width; ++col) {
            size_t dst = static_cast<size_t>((y + PADDING + row) * pageSize_ + x + PADDING + col);
            p.pixels[dst] = whiteTexel(g.alpha[static_cast<size_t>(row * g.width + col)]);
        }
    }
    p.dirty = true;
    float inv = 1.0f / static_cast<float>(pageSize_);
    e.page = static_cast<int>(pages_.size()) - 1;
    e.u0 = static_cast<float>(x + PADDING) * inv;
    e.v0 = static_cast<float>(y + PADDING) * inv;
    e.u1 = static_cast<float>(x + PADDING + g.width) * inv;
    e.v1 = static_cast<float>(y + PADDING + g.height) * inv;
    return e;
}

const Texture* GlyphCache::texture(int page, Renderer& renderer) {
    if (page < 0 || page >= pageCount()) return nullptr;
    Page& p = pages_[static_cast<size_t>(page)];
    if (p.dirty || !p.texture || p.madeBy != &renderer) {
        p.texture = renderer.createTexture(pageSize_, pageSize_, p.pixels.data());
        p.madeBy = &renderer;
        p.dirty = false;
        ++uploads_;
    }
    return p.texture.get();
}

}  // namespace engine
