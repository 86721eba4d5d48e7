/*
 * Parses the text's marks away, then collects each remaining printable character the font has no
 * glyph for.
 */
#include "engine/text/TextCoverage.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/TextMarkup.h"

namespace engine {

std::vector<char32_t> TextCoverage::missing(const Font& font, std::string_view utf8) {
    std::vector<char32_t> out;
    for (const StyledChar& c : TextMarkup::parse(utf8)) {
        if (c.ch < 0x20 || c.ch == 0x7F) continue;
        // The linear search removes duplicates while keeping first-appearance order.
        if (std::find(out.begin(), out.end(), c.ch) != out.end()) continue;
        if (!font.hasGlyph(c.ch)) out.push_back(c.ch);
    }
    return out;
}

}  // namespace engine
