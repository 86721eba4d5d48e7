/*
 * Checks how an HTTP response becomes a ParseResult, without any network. Responses are built by
 * hand and passed to read(), which decides between success, an error reported by the server and an
 * error made up from the status. The last test feeds a successful result on to field() and
 * require(), which check one member of its data.
 */
#include <gtest/gtest.h>

#include "services/ParseAnswer.h"

using services::HttpResponse;
using services::ParseAnswer;
using services::ParseResult;
using Kind = nlohmann::json::value_t;

namespace {

HttpResponse answer(long status, std::string body) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// The expected result of one response; code is 0 where the body carries no usable error code.
struct AnswerCase {
    long status;
    const char* body;
    bool ok;
    int code;
    const char* error;
};

TEST(ParseAnswerTest, TrustsOnlyWellFormedAnswers) {
    // The large codes guard against cutting a number down to 32 bits. 4294967505 is 2^32 + 209 and
    // -4294967087 is -2^32 + 209, so both would turn into 209, while 18446744073709551615 would
    // turn into -1. Each must give 0 instead, yet a genuine -1 is kept. The error text survives a
    // bad code, and "HTTP" plus the status takes its place when there is no text to use.
    const AnswerCase cases[] = {
        {200, R"({"results": []})", true, 0, ""},
        {201, R"({"objectId": "abc"})", true, 0, ""},
        {200, "<html>gateway</html>", false, 0, "the answer is not a JSON object"},
        {200, "[1, 2, 3]", false, 0, "the answer is not a JSON object"},
        {200, "", false, 0, "the answer is not a JSON object"},
        {200, "\"text\"", false, 0, "the answer is not a JSON object"},
        {404, R"({"code": 101, "error": "Object not found."})", false, 101, "Object not found."},
        {400, R"({"code": 101, "error": "C0002"})", false, 101, "C0002"},
        {400, R"({"code": "101", "error": 5})", false, 0, "HTTP 400"},
        {400, R"({"code": 4294967505, "error": "big"})", false, 0, "big"},
        {400, R"({"code": -4294967087, "error": "low"})", false, 0, "low"},
        {400, R"({"code": 18446744073709551615, "error": "max"})", false, 0, "max"},
        {400, R"({"code": 209.5, "error": "half"})", false, 0, "half"},
        {400, R"({"code": -1, "error": "minus"})", false, -1, "minus"},
        {502, "Bad gateway", false, 0, "HTTP 502"},
        {302, "", false, 0, "HTTP 302"},
    };
    for (const AnswerCase& c : cases) {
        ParseResult r = ParseAnswer::read(answer(c.status, c.body));
        EXPECT_EQ(r.ok, c.ok) << c.body;
        EXPECT_EQ(r.code, c.code) << c.body;
        EXPECT_EQ(r.error, c.error) << c.body;
        EXPECT_EQ(r.httpStatus, c.status) << c.body;
    }
}

// A response that carries a transport error has no answer to parse, so its text must arrive
// unchanged.
TEST(ParseAnswerTest, TransportFailurePassesThrough) {
    HttpResponse failed;
    failed.error = "Connection refused";
    ParseResult r = ParseAnswer::read(failed);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Connection refused");
}

TEST(ParseAnswerTest, FieldNarrowsAndChecksTheKind) {
    ParseResult ok = ParseAnswer::read(answer(200, R"({"results": [1], "count": "x"})"));
    // field() replaces the data with the named member alone, here [1].
    ParseResult results = ParseAnswer::field(ok, "results", Kind::array);
    ASSERT_TRUE(results.ok);
    EXPECT_EQ(results.data, nlohmann::json::parse("[1]"));
    EXPECT_FALSE(ParseAnswer::field(ok, "count", Kind::array).ok);
    // Passing nullopt accepts a member of whatever kind, but the member must still exist.
    EXPECT_FALSE(ParseAnswer::field(ok, "missing", std::nullopt).ok);
    EXPECT_TRUE(ParseAnswer::field(ok, "count", std::nullopt).ok);
    // Unlike field(), require() checks the member and hands back the whole object, so "count" is
    // still there.
    ParseResult kept = ParseAnswer::require(ok, "results", Kind::array);
    ASSERT_TRUE(kept.ok);
    EXPECT_TRUE(kept.data.contains("count"));
}

}  // namespace
