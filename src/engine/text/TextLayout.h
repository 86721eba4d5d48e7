#pragma once

#include <vector>

#include "engine/text/StyledChar.h"
#include "engine/text/TextAlign.h"

namespace engine {

class Font;

// Places a text's characters in a rectangle: wraps at the line-break rules, honours "\n",
// aligns the lines and spaces them. Positions are design pixels from the rectangle's top-left
// corner, y down; each glyph's position is its pen position at the top of its line.
class TextLayout {
  public:
    struct Settings {
        float width = 0, height = 0;
        bool wrap = true;  // false, or a width <= 0: lines end only at "\n"
        TextAlign align = TextAlign::UpperLeft;
        float lineSpacing = 1.0f;  // times the font's line skip
    };
    struct Glyph {
        char32_t ch;
        float x, y, advance;
        Color color;
        bool marked;
        int line;
        size_t source;  // index of the character in the input
    };
    struct Line {
        size_t begin, end;  // glyph indices
        float x, y, width;
    };
    struct Result {
        std::vector<Glyph> glyphs;  // every character but line breaks, spaces included
        std::vector<Line> lines;
        float width = 0, height = 0;  // extent of the text itself
    };

    static Result layout(const Font& font, const std::vector<StyledChar>& text, const Settings& s);
    // Pen x of the caret before character index `source` on its line, for input fields.
    static float caretX(const Result& r, size_t source);

  private:
    struct Range {
        size_t begin, end;
    };
    static std::vector<Range> breakLines(const Font& font, const std::vector<StyledChar>& text,
                                         const Settings& s);
    static size_t chooseBreak(const std::vector<StyledChar>& text, size_t lineStart, size_t at,
                              size_t lastBreak);
};

}  // namespace engine
