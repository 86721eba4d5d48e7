/*
 * Pins down the text format LangFile reads: tab-separated key and value lines, shop message lines,
 * and the one escape for a line break. The parsers work on strings alone, so no environment is
 * needed.
 */
#include "data/LangFile.h"

#include <gtest/gtest.h>

namespace {

TEST(LangFile, KeyValueLines) {
    // Only the first two fields count, lines without a tab are skipped, and a key may have an
    // empty value. Keys are not trimmed, so "Spaced Key " keeps its final space.
    auto result = LangFile::parseKeyValues(
        "HELLO\tHello\n"
        "TWO\tfirst\\nsecond\n"
        "THREE\tkept\tdropped\textra\n"
        "no tab on this line\n"
        "\n"
        "EMPTY\t\n"
        "CRLF\twindows\r\n"
        "Spaced Key \tcase and spaces count\n"
        "LAST\tno final break");
    const LangFile::Table expected = {
        {"HELLO", "Hello"},         {"TWO", "first\nsecond"},
        {"THREE", "kept"},          {"EMPTY", ""},
        {"CRLF", "windows"},        {"Spaced Key ", "case and spaces count"},
        {"LAST", "no final break"},
    };
    EXPECT_EQ(result.table, expected);
    EXPECT_EQ(result.duplicateKey, "");
}

TEST(LangFile, OnlyBackslashNBecomesABreak) {
    EXPECT_EQ(LangFile::unescape("a\\nb\\n"), "a\nb\n");
    EXPECT_EQ(LangFile::unescape("a\\tb \\\\ c\\"), "a\\tb \\\\ c\\");
    // The input is two backslashes and an n. A backslash cannot be escaped: the first stays and
    // the second joins the n to form a break.
    EXPECT_EQ(LangFile::unescape("\\\\n"), "\\\n");
}

TEST(LangFile, DuplicateKeyStopsLoadingThere) {
    auto result = LangFile::parseKeyValues("A\t1\n\nB\t2\nA\t3\nC\t4\n");
    EXPECT_EQ(result.duplicateKey, "A");
    EXPECT_EQ(result.duplicateLine, 4);
    const LangFile::Table expected = {{"A", "1"}, {"B", "2"}};
    EXPECT_EQ(result.table, expected);
}

TEST(LangFile, MessageLines) {
    auto messages = LangFile::parseMessages(
        "Welcome!\n"
        "Look here\\nplease\thttps://brellith.example.com/a\\nb\n"
        "\n"
        "three\tfields\tignored\r\n"
        "last");
    const std::vector<ShopMsgInfo> expected = {
        {"Welcome!", ""}, {"Look here\nplease", "https://brellith.example.com/a\nb"},
        {"", ""},         {"three", "fields"},
        {"last", ""},
    };
    EXPECT_EQ(messages, expected);
}

TEST(LangFile, FinalBreakEndsTheLastLine) {
    // A final break does not open another, empty line.
    EXPECT_EQ(LangFile::parseMessages("one\ntwo\n").size(), 2u);
    EXPECT_EQ(LangFile::parseMessages("").size(), 0u);
    EXPECT_EQ(LangFile::lines("a\r\nb\r\n").size(), 2u);
}

}  // namespace
