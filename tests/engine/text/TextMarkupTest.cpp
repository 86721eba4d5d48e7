/*
 * Checks how colour markup in a string turns into a list of styled characters. The table test
 * flattens each parse result to a string, so one comparison shows which tags were consumed, which
 * were left as text and which characters carry a mark. The other tests look at the colours
 * themselves and at reading text with marks ignored or stripped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextMarkup.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

// Each character as written, with "*" after marked ones.
std::string describe(const std::vector<StyledChar>& chars) {
    std::string out;
    for (const StyledChar& c : chars) out += utf8::encode(c.ch) + (c.marked ? "*" : "");
    return out;
}

}  // namespace

TEST(TextMarkup, ReadsColourMarksAndShowsEverythingElse) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a<color=#ff0000>b</color>c", "ab*c"},
        {"<color=#ff0000>a<color=#00ff00>b</color>c</color>d", "a*b*c*d"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x</color>"},
        {"<color=#ff00>x", "<color=#ff00>x"},
        {"</color>x", "</color>x"},
        {"<color=#ffffff>open", "o*p*e*n*"},
        {"1 < 2 <color=#123456>", "1 < 2 "},
        {"夜<color=#ff0000>傘</color>", "夜傘*"},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(TextMarkup::parse(c.text)), c.shown) << c.text;
}

TEST(TextMarkup, NestedMarksRestoreTheOuterColourAndKeepAlpha) {
    auto chars = TextMarkup::parse("<color=#ff000080>a<color=#00ff00>b</color>c</color>");
    ASSERT_EQ(chars.size(), 3u);
    // Eight hex digits include alpha: 80 is 128, so a is 128/255, about 0.502. The inner six-digit
    // colour gets alpha 1 instead of inheriting it.
    EXPECT_NEAR(chars[0].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(chars[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(chars[2].color, chars[0].color);
}

TEST(TextMarkup, MarksCanBeSwitchedOff) {
    EXPECT_EQ(describe(TextMarkup::parse("<color=#ff0000>a</color>", false)),
              "<color=#ff0000>a</color>");
    EXPECT_EQ(TextMarkup::plain("x<color=#ff0000>y</color>z"), "xyz");
}
