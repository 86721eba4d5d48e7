#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/GlyphBitmap.h"

struct _TTF_Font;

namespace engine {

// One font file at one pixel size, through SDL_ttf. Needs no window or video subsystem,
// so headless runs measure real text. Metrics are in design pixels.
class Font {
  public:
    // Null and a log line when the file cannot be opened.
    static std::unique_ptr<Font> open(const std::filesystem::path& file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& file() const { return file_; }
    int size() const { return size_; }
    // Height of one line of glyphs, and the distance from one baseline to the next.
    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }
    int ascent() const { return ascent_; }

    bool hasGlyph(char32_t c) const;
    // Pen advance of c; 0 for control characters.
    float advance(char32_t c) const;
    float kerning(char32_t prev, char32_t c) const;
    // Width of a run of plain text laid out the way TextLayout lays it out.
    float measure(std::string_view utf8) const;
    GlyphBitmap render(char32_t c) const;

  private:
    Font(_TTF_Font* f, std::filesystem::path file, int size);

    _TTF_Font* font_;
    std::filesystem::path file_;
    int size_, height_, lineSkip_, ascent_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
