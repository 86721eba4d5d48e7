/*
 * Drives a real ParseClient into failures and checks that each ends in an error answer.
 * LocalTcpServer plays the broken backend: silent, sending garbage, or absent. Calls queue their
 * answers and poll() delivers them, so the tests start a call, poll, and then look at the
 * collected results. Other tests cover refusals made without a server, the limit on parallel
 * requests and the destruction of a busy client.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalTcpServer.h"
#include "PollUntil.h"
#include "engine/device/Log.h"
#include "services/ParseClient.h"

using services::ParseClient;
using services::ParseObject;
using services::ParseQuery;
using services::ParseResult;
using services::ParseSettings;

namespace {

// The timeouts are far below the 20 seconds pollUntil() waits by default, so the client gives up
// first and its own error is what the test sees.
ParseSettings settingsFor(const std::string& url) {
    ParseSettings s;
    s.serverUrl = url;
    s.applicationId = "app";
    s.clientKey = "key";
    s.connectTimeoutMs = 1000;
    s.totalTimeoutMs = 2000;
    return s;
}

// Content-Length is taken from the body, so a rejected answer is rejected for its content and not
// for broken framing.
std::string httpAnswer(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class ParseClientFailureTest : public ::testing::Test {
  protected:
    // The failures here are intended, so logging is silenced during each test and switched back on
    // afterwards.
    void SetUp() override { engine::Log::setQuiet(true); }
    void TearDown() override { engine::Log::setQuiet(false); }

    // One find through a fresh client; its single answer.
    ParseResult findOnce(const ParseSettings& settings) {
        ParseClient client(settings);
        std::vector<ParseResult> answers;
        client.find(ParseQuery("topic"), [&](const ParseResult& r) { answers.push_back(r); });
        EXPECT_TRUE(pollUntil(client, [&] { return !answers.empty(); }));
        // One more poll after the first answer gives a duplicate the chance to show up before the
        // count is checked.
        client.poll();
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? ParseResult::failure("no answer") : answers.front();
    }
};

TEST_F(ParseClientFailureTest, WithoutSettingsEveryCallFailsOnTheNextPoll) {
    ParseClient client(std::nullopt);
    EXPECT_FALSE(client.configured());
    std::vector<ParseResult> answers;
    // One callback collects the answers of all six calls, which makes the count below show a lost
    // or doubled answer.
    auto keep = [&](const ParseResult& r) { answers.push_back(r); };
    client.save(ParseObject("userrecord").set("playCnt", 1), keep);
    client.fetch("userrecord", "abc", keep);
    client.find(ParseQuery("topic"), keep);
    client.callFunction("redeemPresent", {{"passcode", "0000"}}, keep);
    client.logEvent("UserRecord", {{"playCnt", 1}}, keep);
    client.logInAnonymously("id", keep);
    EXPECT_TRUE(answers.empty()) << "answers come from poll(), never from the call";
    client.poll();
    ASSERT_EQ(answers.size(), 6u);
    for (const ParseResult& r : answers) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "not configured");
    }
}

TEST_F(ParseClientFailureTest, PlainHttpToAnotherMachineIsRefusedBeforeSending) {
    // The .invalid domain is reserved and never resolves. The zero in-flight count shows that the
    // request was refused before it started, and the refusal still arrives through poll().
    ParseClient client(settingsFor("http://backend.example.invalid/parse"));
    std::vector<ParseResult> answers;
    client.find(ParseQuery("topic"), [&](const ParseResult& r) { answers.push_back(r); });
    EXPECT_EQ(client.inFlight(), 0u);
    client.poll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].error.find("plain http"), std::string::npos) << answers[0].error;
}

TEST_F(ParseClientFailureTest, ServerDownIsAnError) {
    int port = LocalTcpServer::closedPort();
    ParseResult r = findOnce(settingsFor("http://127.0.0.1:" + std::to_string(port) + "/parse"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    // A status of 0 means that no HTTP answer was received.
    EXPECT_EQ(r.httpStatus, 0);
}

TEST_F(ParseClientFailureTest, AServerThatNeverAnswersTimesOut) {
    LocalTcpServer hung(std::nullopt);
    ParseSettings s = settingsFor(hung.url());
    // Shortens the wait, since this test has to sit through the whole timeout.
    s.totalTimeoutMs = 300;
    ParseResult r = findOnce(s);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    // The accepted connection proves that the timeout came from a silent server and not from a
    // failed connect; a count of 1 also rules out a retry on a new connection.
    EXPECT_EQ(hung.accepted(), 1);
}

struct GarbageCase {
    std::string raw;
    std::string error;
};

TEST_F(ParseClientFailureTest, GarbageAnswersAreErrors) {
    // The bodies fail at different stages: not JSON, JSON whose "results" has the wrong kind, JSON
    // cut short, an error status with an HTML body, and a body over the size limit. The last one
    // is 256 * 1024 = 262144 bytes against the 65536 set below, and the size error must win over
    // the JSON error.
    const GarbageCase cases[] = {
        {httpAnswer("200 OK", "not json at all"), "the answer is not a JSON object"},
        {httpAnswer("200 OK", R"({"results": 5})"), "unexpected answer: no results"},
        {httpAnswer("200 OK", R"({"results": [)"), "the answer is not a JSON object"},
        {httpAnswer("500 Internal Server Error", "<html>oops</html>"), "HTTP 500"},
        {httpAnswer("200 OK", std::string(256 * 1024, '[')), "answer larger than 65536 bytes"},
    };
    for (const GarbageCase& c : cases) {
        // A new server for each case, because one server sends the same bytes to every connection.
        LocalTcpServer server(c.raw);
        ParseSettings s = settingsFor(server.url());
        s.maxBodyBytes = 64 * 1024;
        ParseResult r = findOnce(s);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST_F(ParseClientFailureTest, NotHttpAtAllIsAnError) {
    LocalTcpServer server(std::string("\x01\x02 garbage \xff\r\n\r\n", 17));
    ParseResult r = findOnce(settingsFor(server.url()));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

// With a limit of 2, the third find is refused at once and its error comes with the first poll.
// The other two hold their places until the 500 ms timeout ends them, which brings the answers to
// 3 and the in-flight count back to 0.
TEST_F(ParseClientFailureTest, RequestsBeyondTheLimitFailFast) {
    LocalTcpServer hung(std::nullopt);
    ParseSettings s = settingsFor(hung.url());
    s.maxInFlight = 2;
    s.totalTimeoutMs = 500;
    ParseClient client(s);
    std::vector<ParseResult> answers;
    for (int i = 0; i < 3; ++i) {
        client.find(ParseQuery("topic"), [&](const ParseResult& r) { answers.push_back(r); });
    }
    EXPECT_EQ(client.inFlight(), 2u);
    client.poll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].error.find("too many requests"), std::string::npos);
    ASSERT_TRUE(pollUntil(client, [&] { return answers.size() == 3; }));
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(ParseClientFailureTest, DestroyingTheClientDropsWhatIsInFlight) {
    LocalTcpServer hung(std::nullopt);
    // Declared outside the block, so the counter outlives the client and a callback made during
    // destruction would still be counted.
    int called = 0;
    {
        ParseClient client(settingsFor(hung.url()));
        client.find(ParseQuery("topic"), [&](const ParseResult&) { ++called; });
        client.callFunction("f", nlohmann::json::object(), [&](const ParseResult&) { ++called; });
    }
    EXPECT_EQ(called, 0);
}

}  // namespace
