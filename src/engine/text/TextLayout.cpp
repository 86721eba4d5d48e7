/*
 * Lays text out in two passes. The first splits the characters into ranges, one per line, by
 * measuring advances and kerning against the width. The second walks each range, places its glyphs
 * from x 0, and shifts them once the line's width is known. Glyphs keep their index in the input,
 * which is how a caret position is found later.
 */
#include "engine/text/TextLayout.h"

#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/LineBreakRules.h"

namespace engine {

namespace {

constexpr size_t NONE = static_cast<size_t>(-1);

}  // namespace

size_t TextLayout::chooseBreak(const std::vector<StyledChar>& text, size_t lineStart, size_t at,
                               size_t lastBreak) {
    // lastBreak may equal at, which puts the overflowing character itself on the next line.
    if (lastBreak != NONE && lastBreak > lineStart) return lastBreak;
    // No break opportunity on this line: cut the word. A closing mark takes the character
    // before it along, so it still does not start the line.
    if (LineBreakRules::isClosing(text[at].ch) && at - 1 > lineStart) return at - 1;
    return at;
}

std::vector<TextLayout::Range> TextLayout::breakLines(const Font& font,
                                                      const std::vector<StyledChar>& text,
                                                      const Settings& s) {
    std::vector<Range> lines;
    bool wrapping = s.wrap && s.width > 0;
    size_t lineStart = 0, lastBreak = NONE;
    float penX = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i].ch;
        if (c == '\n') {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            lastBreak = NONE;
            penX = 0;
            continue;
        }
        // A line's first character has no predecessor, so no break is recorded in front of it.
        char32_t prev = i > lineStart ? text[i - 1].ch : 0;
        if (prev && LineBreakRules::canBreakBetween(prev, c)) lastBreak = i;
        float adv = font.kerning(prev, c) + font.advance(c);
        // The first character of a line is accepted even when wider than the rectangle, otherwise
        // the loop would never advance. Spaces may hang past the edge, and the small tolerance
        // keeps float rounding from wrapping a line that fits exactly.
        bool overflows = wrapping && i > lineStart && !LineBreakRules::isSpace(c) &&
                         penX + adv > s.width + 0.01f;
        if (!overflows) {
            penX += adv;
            continue;
        }
        size_t at = chooseBreak(text, lineStart, i, lastBreak);
        lines.push_back({lineStart, at});
        // Spaces at a soft break are swallowed by it.
        while (at < text.size() && LineBreakRules::isSpace(text[at].ch)) ++at;
        lineStart = at;
        lastBreak = NONE;
        penX = 0;
        // The loop's ++i brings i back to at. This can step backwards, since characters after the
        // chosen break were measured on the old line.
        i = at - 1;  // measure the new line from its start
    }
    // Pushed unconditionally, so empty text still gives one empty line and the size() - 1 in
    // layout cannot underflow.
    lines.push_back({lineStart, text.size()});
    return lines;
}

TextLayout::Result TextLayout::layout(const Font& font, const std::vector<StyledChar>& text,
                                      const Settings& s) {
    Result r;
    std::vector<Range> ranges = breakLines(font, text, s);
    float step = static_cast<float>(font.lineSkip()) * s.lineSpacing;
    // The last line counts the font's height, not a full step: 3 lines with step 20 and height 24
    // give 64. In a rectangle 100 high, middle alignment then puts the top at 18.
    r.height = static_cast<float>(ranges.size() - 1) * step + static_cast<float>(font.height());
    float top = std::round((s.height - r.height) * verticalFactor(s.align));
    for (size_t li = 0; li < ranges.size(); ++li) {
        Line line{r.glyphs.size(), r.glyphs.size(), 0, top + static_cast<float>(li) * step, 0};
        float penX = 0, inked = 0;
        char32_t prev = 0;
        for (size_t i = ranges[li].begin; i < ranges[li].end; ++i) {
            const StyledChar& sc = text[i];
            if (sc.ch == '\n') continue;
            penX += font.kerning(prev, sc.ch);
            float adv = font.advance(sc.ch);
            r.glyphs.push_back(
                {sc.ch, penX, line.y, adv, sc.color, sc.marked, static_cast<int>(li), i});
            penX += adv;
            // Trailing spaces get glyphs but do not count towards the width, so they do not pull
            // centred or right-aligned lines off.
            if (!LineBreakRules::isSpace(sc.ch)) inked = penX;
            prev = sc.ch;
        }
        line.end = r.glyphs.size();
        line.width = inked;
        line.x = std::round((s.width - inked) * horizontalFactor(s.align));
        for (size_t g = line.begin; g < line.end; ++g) r.glyphs[g].x += line.x;
        r.width = std::max(r.width, inked);
        r.lines.push_back(line);
    }
    return r;
}

float TextLayout::caretX(const Result& r, size_t source) {
    for (const Glyph& g : r.glyphs) {
        if (g.source >= source) return g.x;
    }
    // With no glyphs the caret takes the first line's aligned x, for example 100 in a centred
    // field 200 wide.
    if (r.glyphs.empty()) return r.lines.empty() ? 0 : r.lines.front().x;
    const Glyph& last = r.glyphs.back();
    return last.x + last.advance;
}

}  // namespace engine
