#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One rendered glyph: coverage (0..255) per pixel, row-major, the font's full height tall.
// The bitmap's left edge sits xOffset pixels from the pen position (negative when the ink
// reaches left of the pen).
struct GlyphBitmap {
    int width = 0, height = 0;
    int xOffset = 0;
    std::vector<uint8_t> alpha;
};

}  // namespace engine
