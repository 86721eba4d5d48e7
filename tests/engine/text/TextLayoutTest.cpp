/*
 * Checks how marked-up text is broken into lines and placed in a rectangle. Each test parses a
 * text, lays it out with given settings and reads the lines, which point by index into one shared
 * list of glyphs. Widths are mostly measured from the font itself, so the expected breaks do not
 * depend on its exact metrics. The tests cover breaking rules by script, line spacing, marks
 * across a break, alignment and the place of the caret.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextFixture.h"

using namespace engine;
using texttest::lineTexts;

namespace {

struct WrapCase {
    const char* name;
    std::string text;
    // The rectangle is as wide as this text plus a pixel, so the cases hold at any metrics.
    std::string fitsOnALine;
    // Compared without trailing spaces, as lineTexts removes them.
    std::vector<std::string> lines;
};

class TextLayoutWrap : public texttest::TextTest {};

}  // namespace

TEST_F(TextLayoutWrap, BreaksEachScriptWhereItMay) {
    // A break that is not allowed moves text down to the next line. With room for five characters
    // "通しません" would fit, but then "！" would start a line, so "ん" goes down with it. In the same
    // way "月が「" fits but may not end in the bracket, and "これはSu" fits but would split the word
    // "Sun".
    const std::vector<WrapCase> cases = {
        {"English breaks at spaces",
         "The endless night has fallen.",
         "The endless",
         {"The endless", "night has", "fallen."}},
        {"spaces at a break are swallowed", "Start    Continue", "Continue", {"Start", "Continue"}},
        {"a word longer than the line is cut",
         "Brellithbrellith",
         "Brellith",
         {"Brellith", "brellith"}},
        {"Japanese breaks between any two characters",
         "夜の道を、傘をさした少女が歩いていく。",
         "夜の道を、傘をさ",
         {"夜の道を、傘をさ", "した少女が歩いて", "いく。"}},
        {"closing punctuation never starts a line",
         "お嬢様、ここから先は通しません！",
         "お嬢様、こ",
         {"お嬢様、こ", "こから先は", "通しませ", "ん！"}},
        {"opening brackets never end a line",
         "月が「太陽さん」と呼ぶ",
         "月が「",
         {"月が", "「太陽", "さん」", "と呼ぶ"}},
        {"Korean breaks at spaces only",
         "끝없는 밤이 내려왔다.",
         "끝없는 밤이",
         {"끝없는 밤이", "내려왔다."}},
        {"Latin inside Japanese keeps its words whole",
         "これはSunです",
         "これはSu",
         {"これは", "Sunです"}},
        {"Chinese breaks between characters, not before the full-width comma",
         "小姐，从这里开始不能通过！",
         "小姐，从这",
         {"小姐，从这", "里开始不能", "通过！"}},
    };
    Font& f = font();
    for (const WrapCase& c : cases) {
        TextLayout::Settings s;
        s.width = f.measure(c.fitsOnALine) + 1;
        auto r = TextLayout::layout(f, TextMarkup::parse(c.text), s);
        EXPECT_EQ(lineTexts(r), c.lines) << c.name;
        for (const auto& line : r.lines) {
            EXPECT_LE(line.width, s.width) << c.name;
        }
    }
}

TEST_F(TextLayoutWrap, ExplicitBreaksKeepEmptyLinesAndStepByLineSpacing) {
    Font& f = font();
    TextLayout::Settings s;
    // Wide enough that nothing wraps, so the breaks seen are those written in the text.
    s.width = 1000;
    s.lineSpacing = 1.5f;
    auto r = TextLayout::layout(f, TextMarkup::parse("Start\nContinue\n\nBack"), s);
    EXPECT_EQ(lineTexts(r), (std::vector<std::string>{"Start", "Continue", "", "Back"}));
    float step = static_cast<float>(f.lineSkip()) * 1.5f;
    for (size_t i = 0; i < r.lines.size(); ++i) {
        EXPECT_FLOAT_EQ(r.lines[i].y, step * static_cast<float>(i));
    }
    // Four lines have three steps between their tops; the last one adds the font's height and not
    // another spaced step.
    EXPECT_FLOAT_EQ(r.height, step * 3 + static_cast<float>(f.height()));
}

TEST_F(TextLayoutWrap, WithoutWrappingOnlyLineBreaksEndLines) {
    Font& f = font();
    TextLayout::Settings s;
    s.width = 50;
    s.wrap = false;
    auto r = TextLayout::layout(f, TextMarkup::parse("The endless night\nhas fallen."), s);
    EXPECT_EQ(lineTexts(r), (std::vector<std::string>{"The endless night", "has fallen."}));
    // The text runs past the rectangle, and the reported width is the real one, not cut to the 50
    // px asked for.
    EXPECT_GT(r.width, s.width);
}

TEST_F(TextLayoutWrap, ColourMarkCarriesAcrossAWrap) {
    Font& f = font();
    TextLayout::Settings s;
    s.width = f.measure("The endless") + 1;
    auto r = TextLayout::layout(
        f, TextMarkup::parse("The <color=#ff0000>endless night</color> has fallen."), s);
    // An assertion, because the second line is read by index below.
    ASSERT_EQ(lineTexts(r), (std::vector<std::string>{"The endless", "night has", "fallen."}));
    std::string red, plain;
    for (const auto& g : r.glyphs) {
        if (g.ch == ' ') continue;
        (g.marked ? red : plain) += utf8::encode(g.ch);
        if (g.marked) {
            EXPECT_EQ(g.color, (Color{1, 0, 0, 1}));
        }
    }
    // The marked words lie on both sides of the break, "endless" ending the first line and "night"
    // opening the second.
    EXPECT_EQ(red, "endlessnight");
    EXPECT_EQ(plain, "Thehasfallen.");
    EXPECT_EQ(r.glyphs[r.lines[1].begin].line, 1);
    EXPECT_TRUE(r.glyphs[r.lines[1].begin].marked);
}

TEST_F(TextLayoutWrap, AlignsLinesInTheRectangle) {
    struct Case {
        TextAlign align;
        float fx, fy;  // 0 start, 0.5 centre, 1 end
    };
    const Case cases[] = {
        {TextAlign::UpperLeft, 0, 0},          {TextAlign::UpperCenter, 0.5f, 0},
        {TextAlign::UpperRight, 1, 0},         {TextAlign::MiddleLeft, 0, 0.5f},
        {TextAlign::MiddleCenter, 0.5f, 0.5f}, {TextAlign::MiddleRight, 1, 0.5f},
        {TextAlign::LowerLeft, 0, 1},          {TextAlign::LowerCenter, 0.5f, 1},
        {TextAlign::LowerRight, 1, 1},
    };
    Font& f = font();
    for (const Case& c : cases) {
        TextLayout::Settings s{400, 200, true, c.align, 1.0f};
        // Two lines of unequal length show that each is aligned by its own width and not as one
        // block.
        auto r = TextLayout::layout(f, TextMarkup::parse("Volume\nLanguage settings"), s);
        ASSERT_EQ(r.lines.size(), 2u);
        for (const auto& line : r.lines) {
            EXPECT_NEAR(line.x, (400 - line.width) * c.fx, 0.5f) << static_cast<int>(c.align);
            // Glyph positions already include the line's offset, so it must not be added again
            // when drawing.
            EXPECT_FLOAT_EQ(r.glyphs[line.begin].x, line.x);
        }
        // Vertically the lines move as one block, by the free height above and below it.
        EXPECT_NEAR(r.lines[0].y, (200 - r.height) * c.fy, 0.5f) << static_cast<int>(c.align);
    }
}

TEST_F(TextLayoutWrap, CaretSitsBeforeTheCharacterOrAfterTheLast) {
    Font& f = font();
    TextLayout::Settings s{300, 40, false, TextAlign::MiddleLeft, 1.0f};
    auto r = TextLayout::layout(f, TextMarkup::parse("傘abc", false), s);
    EXPECT_FLOAT_EQ(TextLayout::caretX(r, 0), 0);
    // Index 1 stands after the first character, so it lies at that character's advance; index 4 is
    // past the last one and gives the full width.
    EXPECT_FLOAT_EQ(TextLayout::caretX(r, 1), f.advance(U'傘'));
    EXPECT_FLOAT_EQ(TextLayout::caretX(r, 4), f.measure("傘abc"));
    auto empty = TextLayout::layout(f, {}, {300, 40, false, TextAlign::MiddleCenter, 1.0f});
    // With no glyph to stand beside, the caret follows the alignment: the middle of 300 px is 150.
    EXPECT_FLOAT_EQ(TextLayout::caretX(empty, 0), 150);
}
