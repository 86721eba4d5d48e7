/*
 * Opens a font through SDL_ttf and answers questions about its glyphs: metrics, run widths and
 * coverage bitmaps. open takes one SDL_ttf initialisation for each font, which the destructor
 * gives back. Line metrics are read once at construction, while advances are looked up on demand
 * and cached.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include "engine/device/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

std::unique_ptr<Font> Font::open(const std::filesystem::path& file, int pixelSize) {
    // TTF_Init counts its calls, so every font holds one and the last one out quits.
    if (TTF_Init() != 0) {
        Log::line("font: cannot start SDL_ttf: " + std::string(TTF_GetError()));
        return nullptr;
    }
    if (pixelSize < 1) pixelSize = 1;
    TTF_Font* f = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!f) {
        Log::line("font: cannot open " + file.string() + ": " + TTF_GetError());
        // No Font exists to give back the TTF_Init above, so it is balanced here.
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return std::unique_ptr<Font>(new Font(f, file, pixelSize));
}

Font::Font(_TTF_Font* f, std::filesystem::path file, int size)
    : font_(f),
      file_(std::move(file)),
      size_(size),
      height_(TTF_FontHeight(f)),
      lineSkip_(TTF_FontLineSkip(f)),
      ascent_(TTF_FontAscent(f)) {}

Font::~Font() {
    // The font must be closed while SDL_ttf is still running, and this TTF_Quit may be the last
    // one.
    TTF_CloseFont(font_);
    TTF_Quit();
}

bool Font::hasGlyph(char32_t c) const {
    return TTF_GlyphIsProvided32(font_, c) != 0;
}

float Font::advance(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return 0;
    auto it = advances_.find(c);
    if (it != advances_.end()) return it->second;
    int minx, maxx, miny, maxy, adv = 0;
    if (TTF_GlyphMetrics32(font_, c, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    // A failed lookup is cached as 0 too, so it is not repeated.
    return advances_[c] = static_cast<float>(adv);
}

float Font::kerning(char32_t prev, char32_t c) const {
    if (prev == 0) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, prev, c));
}

// Sums each advance plus the kerning with the character before it; the first has none. Two
// characters with advances of 10 and a kerning of -1 measure 19.
float Font::measure(std::string_view utf8) const {
    float w = 0;
    char32_t prev = 0;
    for (char32_t c : utf8::decode(utf8)) {
        w += kerning(prev, c) + advance(c);
        prev = c;
    }
    return w;
}

// Gives the glyph's coverage as one byte per pixel; the bitmap stays empty for control characters
// and when SDL_ttf cannot supply the glyph.
GlyphBitmap Font::render(char32_t c) const {
    GlyphBitmap g;
    if (c < 0x20 || c == 0x7F) return g;
    int minx = 0, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(font_, c, &minx, &maxx, &miny, &maxy, &adv) != 0) return g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, c, SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return g;
    g.width = argb->w;
    g.height = argb->h;
    // SDL_ttf starts the surface at the leftmost ink when it lies left of the pen.
    g.xOffset = minx < 0 ? minx : 0;
    g.alpha.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
    SDL_LockSurface(argb);
    for (int y = 0; y < g.height; ++y) {
        // Rows are stepped by pitch, which may be larger than width * 4.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                      y * argb->pitch);
        for (int x = 0; x < g.width; ++x) {
            // The glyph is drawn in white, so its shape is in alpha, the top byte of ARGB8888:
            // 0x80ffffff gives 0x80.
            g.alpha[static_cast<size_t>(y * g.width + x)] = static_cast<uint8_t>(row[x] >> 24);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return g;
}

}  // namespace engine
