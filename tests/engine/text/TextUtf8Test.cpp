/*
 * Checks UTF-8 decoding against whole and broken input, then the way back and code point offsets.
 * In the broken cases every unusable byte gives its own U+FFFD, so a cut-off three-byte character
 * with two bytes left gives two.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

using namespace engine;

TEST(TextUtf8, DecodesEveryLengthAndReplacesBrokenBytes) {
    struct Case {
        std::string bytes;
        std::u32string cps;
    };
    const Case cases[] = {
        {"aé傘😀", U"aé傘😀"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE5\x82", U"\uFFFD\uFFFD"},            // cut short at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate half
        {"\xE5"
         "a",
         U"\uFFFDa"},  // lead byte without its continuation
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::decode(c.bytes), c.cps) << c.bytes;
}

TEST(TextUtf8, EncodesBackAndCountsCodePoints) {
    std::string s = "夜の道 night 밤길";
    EXPECT_EQ(utf8::encode(utf8::decode(s)), s);
    EXPECT_EQ(utf8::length(s), 12u);
    // The first two characters take three bytes each, so code point 2 starts at byte 6.
    EXPECT_EQ(utf8::offsetOf(s, 2), 6u);
    EXPECT_EQ(utf8::offsetOf(s, 99), s.size());
}
