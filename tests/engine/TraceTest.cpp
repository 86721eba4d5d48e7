/*
 * Checks that emit() lets no exception out, whether the text is not valid UTF-8 or the writer
 * callback itself fails.
 */
#include "engine/Trace.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

// Whatever a line carries, writing it never throws: bad bytes come out as U+FFFD.
TEST(Trace, LinesWithBadBytesAreWrittenNotThrown) {
    Engine e;
    std::vector<std::string> lines;
    Trace trace(e, [&](const std::string& l) { lines.push_back(l); });
    // FF never occurs in UTF-8. The literal is split because b would otherwise be read as another
    // hex digit of the escape.
    ASSERT_NO_THROW(trace.emit("story", {{"key", "K"},
                                         {"text",
                                          "a\xFF"
                                          "b"}}));
    // C3 opens a two-byte character that never ends.
    ASSERT_NO_THROW(trace.emit("log", {{"line", std::string("\xC3")}}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("a\xEF\xBF\xBD"
                            "b"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(nlohmann::json::parse(lines[1])["line"], nullptr);
}

TEST(Trace, AWriterThatThrowsLosesOnlyItsLine) {
    Engine e;
    Trace trace(e, [](const std::string&) { throw std::runtime_error("disk full"); });
    EXPECT_NO_THROW(trace.emit("end"));
    // The line counts although its writer threw.
    EXPECT_EQ(trace.lines(), 1u);
}
