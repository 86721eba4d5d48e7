// Integration tests against a real deployment (server/start.sh); tools/test.sh starts one and
// points BRELLITH_PARSE_CLIENT at its client file. Without it these tests are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PollUntil.h"
#include "ServerAdmin.h"
#include "engine/device/Log.h"
#include "services/ParseClient.h"

using services::ParseClient;
using services::ParseObject;
using services::ParseQuery;
using services::ParseResult;
using services::ParseSettings;

namespace {

// Each run's data carries its own marker, so runs against one long-lived server don't meet.
std::string marker() {
    std::random_device device;
    std::string out;
    // Each pass adds one hex digit, so a marker has 12 characters. It holds no characters that
    // need escaping in a path or a query.
    for (int i = 0; i < 12; ++i) out += "0123456789abcdef"[device() % 16];
    return out;
}

// Gives each test the settings and admin access of the running server, plus helpers that turn the
// callback calls into plain return values. GoogleTest builds a new fixture for each test, so run_
// differs between tests as well as between runs.
class ParseServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* file = std::getenv("BRELLITH_PARSE_CLIENT");
        if (file == nullptr || *file == '\0') {
            // Skipping or a fatal failure in SetUp() keeps the test body from running, so the
            // bodies may use settings_ and admin_ without checking them. TearDown() runs in either
            // case.
            GTEST_SKIP() << "BRELLITH_PARSE_CLIENT is not set (tools/test.sh starts a server)";
        }
        clientFile_ = file;
        settings_ = ParseSettings::fromFile(clientFile_);
        ASSERT_TRUE(settings_) << "unreadable " << clientFile_;
        admin_ = std::make_unique<ServerAdmin>(clientFile_);
        engine::Log::setQuiet(true);
    }
    void TearDown() override { engine::Log::setQuiet(false); }

    std::unique_ptr<ParseClient> newClient(std::size_t maxInFlight = 8) {
        // Works on a copy, so a raised limit does not carry over to the next client.
        ParseSettings s = *settings_;
        s.maxInFlight = maxInFlight;
        return std::make_unique<ParseClient>(s);
    }

    // Runs one call and waits (bounded) for its single answer.
    template <typename Call>
    ParseResult await(ParseClient& client, Call call) {
        // The callback refers to this local vector, so it must not run after the return. When the
        // wait times out, the request may still be pending; the caller should then not poll that
        // client again.
        std::vector<ParseResult> answers;
        call([&](const ParseResult& r) { answers.push_back(r); });
        EXPECT_TRUE(pollUntil(client, [&] { return !answers.empty(); }));
        // A timeout has already failed the test through EXPECT_TRUE, but the caller still gets a
        // failed result to look at instead of a read from an empty vector.
        return answers.empty() ? ParseResult::failure("no answer") : answers.front();
    }

    // The login id joins the name and the run marker, so "first" and "second" are separate players
    // and neither meets a player from an earlier run.
    std::unique_ptr<ParseClient> signedIn(const std::string& who) {
        auto client = newClient();
        ParseResult r = await(*client, [&](auto done) {
            client->logInAnonymously("brellith-test-" + who + "-" + run_, done);
        });
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_FALSE(client->sessionToken().empty());
        return client;
    }

    // Returns the server's verdict unchecked, since some callers expect a refusal.
    ParseResult redeem(ParseClient& client, const std::string& code) {
        nlohmann::json params = {{"passcode", code}, {"userId", "tester"}, {"os", "Linux"}};
        return await(client,
                     [&](auto done) { client.callFunction("redeemPresent", params, done); });
    }

    std::filesystem::path clientFile_;
    std::optional<ParseSettings> settings_;
    std::unique_ptr<ServerAdmin> admin_;
    std::string run_ = marker();
};

// An empty id makes save() create a record, while a given id updates that record. The tests pass
// {} for the first case and vary playCnt between saves.
ParseObject userRecord(const std::string& id, int playCnt) {
    ParseObject o("userrecord", id);
    o.set("os", "Linux").set("playCnt", playCnt).set("startCnt", 3).set("endlessCnt", 0);
    o.set("chapterNormal", 3).set("chapterHard", 0).set("statusOrb", 1200).set("statusMoon", 4);
    o.set("appVersion", "0.1.0").set("lang", 10).set("giftSumCnt", 2);
    o.set("z_result", "A:B:: ::").set("z_token", "");
    return o;
}

// The creating save answers with an objectId and the updating one with updatedAt; the id from the
// first is what links the two saves.
TEST_F(ParseServerTest, CreatesThenUpdatesItsUserRecord) {
    auto client = signedIn("owner");
    ParseResult created = await(*client, [&](auto done) { client->save(userRecord({}, 1), done); });
    ASSERT_TRUE(created.ok) << created.error;
    std::string id = created.data["objectId"].get<std::string>();
    EXPECT_FALSE(id.empty());
    ParseResult updated = await(*client, [&](auto done) { client->save(userRecord(id, 2), done); });
    ASSERT_TRUE(updated.ok) << updated.error;
    EXPECT_TRUE(updated.data["updatedAt"].is_string());
}

TEST_F(ParseServerTest, NobodyElseChangesARecord) {
    auto owner = signedIn("first");
    ParseResult created = await(*owner, [&](auto done) { owner->save(userRecord({}, 1), done); });
    ASSERT_TRUE(created.ok) << created.error;
    std::string id = created.data["objectId"].get<std::string>();

    auto other = signedIn("second");
    ParseResult theirs = await(*other, [&](auto done) { other->save(userRecord(id, 99), done); });
    EXPECT_FALSE(theirs.ok);
    // A signed-in stranger is told 101, the same code that ParseAnswerTest pairs with "Object not
    // found.", so the answer does not reveal that the record exists.
    EXPECT_EQ(theirs.code, 101) << theirs.error;

    // This client never logs in, so it tests the rules for a caller without a session, both for
    // changing a record and for creating one.
    auto anonymous = newClient();
    ParseResult unsigned_ =
        await(*anonymous, [&](auto done) { anonymous->save(userRecord(id, 99), done); });
    EXPECT_FALSE(unsigned_.ok);
    ParseResult fresh =
        await(*anonymous, [&](auto done) { anonymous->save(userRecord({}, 1), done); });
    EXPECT_FALSE(fresh.ok) << "a record needs a signed-in player";
    // The listing is tried by a signed-in player, so a missing session cannot be the reason for
    // the refusal.
    ParseResult listed =
        await(*other, [&](auto done) { other->find(ParseQuery("userrecord"), done); });
    EXPECT_FALSE(listed.ok) << "records are never read back";
}

// An item without a version gives an empty string, which then shows up as a mismatch in the
// comparison.
std::vector<std::string> versionsOf(const ParseResult& r) {
    std::vector<std::string> out;
    for (const auto& item : r.data) out.push_back(item.value("version", ""));
    return out;
}

TEST_F(ParseServerTest, NewsOfALanguageNewestFirstAboveAVersion) {
    std::string url = "https://example.org/news/" + run_;
    // Added out of order, so neither insertion order nor its reverse can pass for a sorted result.
    // Versions are compared as text and the zero padding keeps that in line with their numbers:
    // ".0010" sorts above ".0002".
    for (const char* v : {".0001", ".0010", ".0002"}) {
        ASSERT_FALSE(admin_->run({"news", "ko", run_ + v, "msg " + std::string(v), url}).is_null());
    }
    ASSERT_FALSE(
        admin_->run({"news", "ko", run_ + ".0005", "iOS only", url, "--ios-only"}).is_null());
    ASSERT_FALSE(admin_->run({"news", "en", run_ + ".0003", "english", url}).is_null());

    auto client = newClient();
    ParseQuery korean("topicKo");
    // The url contains the run marker, so news left by other runs on the same server is filtered
    // out and the exact lists below can be compared.
    korean.equalTo("url", url).equalTo("OsAnd", true).orderByDescending("version");
    ParseResult all = await(*client, [&](auto done) { client->find(korean, done); });
    ASSERT_TRUE(all.ok) << all.error;
    EXPECT_EQ(versionsOf(all),
              (std::vector<std::string>{run_ + ".0010", run_ + ".0002", run_ + ".0001"}));

    // Adds to the conditions already set on the query. The bound itself is excluded: above ".0001"
    // there remain ".0010" and ".0002".
    korean.greaterThan("version", run_ + ".0001");
    ParseResult unseen = await(*client, [&](auto done) { client->find(korean, done); });
    ASSERT_TRUE(unseen.ok) << unseen.error;
    EXPECT_EQ(versionsOf(unseen), (std::vector<std::string>{run_ + ".0010", run_ + ".0002"}));

    ParseQuery english("topic");
    english.equalTo("url", url);
    ParseResult other = await(*client, [&](auto done) { client->find(english, done); });
    ASSERT_TRUE(other.ok) << other.error;
    EXPECT_EQ(versionsOf(other), (std::vector<std::string>{run_ + ".0003"}));
    // The fallback is true, so a missing clearFlg fails the check just as a wrong one does.
    EXPECT_EQ(other.data[0].value("clearFlg", true), false);
}

TEST_F(ParseServerTest, NewsIsReadOnlyForClients) {
    auto client = newClient();
    ParseObject item("topic");
    item.set("version", "9999.9999").set("msg", "spam").set("OsAnd", true);
    ParseResult r = await(*client, [&](auto done) { client->save(item, done); });
    EXPECT_FALSE(r.ok);

    // The admin adds a real item first, so the refused edit is aimed at an object that exists and
    // not at a missing id.
    nlohmann::json made = admin_->run({"news", "en", run_ + ".0001", "real news"});
    ASSERT_TRUE(made.is_object());
    ParseObject edit("topic", made.value("objectId", ""));
    edit.set("msg", "defaced");
    ParseResult changed = await(*client, [&](auto done) { client->save(edit, done); });
    EXPECT_FALSE(changed.ok);
}

// Redeeming works without a login. A used code and a code that never existed give the same error,
// C0002, so a caller cannot tell them apart.
TEST_F(ParseServerTest, RedeemsAPresentOnce) {
    std::string code = "0000" + run_;
    ASSERT_FALSE(admin_->run({"present", code, "orb_a"}).is_null());
    auto client = newClient();
    ParseResult first = redeem(*client, code);
    ASSERT_TRUE(first.ok) << first.error;
    // Compares the whole answer, so an extra field from the present's record would fail here.
    EXPECT_EQ(first.data, (nlohmann::json{{"type", "orb_a"}}));

    ParseResult again = redeem(*client, code);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.error, "C0002");

    ParseResult unknown = redeem(*client, "0000" + run_ + "x");
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.error, "C0002");
}

// Checks that redeeming is atomic on the server: if it read the present and marked it used in two
// separate steps, several of the overlapping calls could be granted.
TEST_F(ParseServerTest, FiftyConcurrentRedemptionsGrantOnce) {
    std::string code = "0000race" + run_;
    ASSERT_FALSE(admin_->run({"present", code, "moon_b"}).is_null());
    constexpr int CALLS = 50;
    // The limit has to be raised from the default of 8 to 50, otherwise the client itself would
    // refuse most of the calls and they would never compete on the server.
    auto client = newClient(CALLS);
    std::vector<ParseResult> answers;
    nlohmann::json params = {{"passcode", code}, {"userId", "racer"}, {"os", "Linux"}};
    for (int i = 0; i < CALLS; ++i) {
        client->callFunction("redeemPresent", params,
                             [&](const ParseResult& r) { answers.push_back(r); });
    }
    // All calls are under way before the first poll, so none has been answered or turned away yet.
    EXPECT_EQ(client->inFlight(), static_cast<std::size_t>(CALLS));
    ASSERT_TRUE(pollUntil(*client, [&] { return answers.size() == CALLS; }));
    int granted = 0;
    for (const ParseResult& r : answers) {
        // Each loser must be refused with C0002; a timeout or a server error would also leave one
        // winner, but would not count as a correct refusal.
        if (r.ok) {
            ++granted;
            EXPECT_EQ(r.data["type"], "moon_b");
        } else {
            EXPECT_EQ(r.error, "C0002");
        }
    }
    EXPECT_EQ(granted, 1);
}

// Tries each direct route to a present in turn: listing, searching by code, fetching by id,
// resetting its use count and creating a new one. The code and id are genuine, so a refusal cannot
// come from a wrong guess.
TEST_F(ParseServerTest, ClientsCannotSeeOrTouchPresents) {
    std::string code = "0000hidden" + run_;
    nlohmann::json made = admin_->run({"present", code, "orb_b"});
    ASSERT_TRUE(made.is_object());
    std::string id = made.value("objectId", "");
    auto client = newClient();

    ParseResult listed =
        await(*client, [&](auto done) { client->find(ParseQuery("present"), done); });
    EXPECT_FALSE(listed.ok);
    ParseQuery byCode("present");
    byCode.equalTo("passcode", code);
    ParseResult found = await(*client, [&](auto done) { client->find(byCode, done); });
    EXPECT_FALSE(found.ok);
    ParseResult read = await(*client, [&](auto done) { client->fetch("present", id, done); });
    EXPECT_FALSE(read.ok);
    ParseObject reset("present", id);
    reset.set("used", 0);
    ParseResult changed = await(*client, [&](auto done) { client->save(reset, done); });
    EXPECT_FALSE(changed.ok);
    ParseObject forged("present");
    forged.set("passcode", "0000forged" + run_).set("used", 0).set("type", "orb_b");
    ParseResult created = await(*client, [&](auto done) { client->save(forged, done); });
    EXPECT_FALSE(created.ok);

    // The present can still be redeemed, so the refused attempts neither used it up nor damaged
    // it.
    ParseResult stillThere = redeem(*client, code);
    EXPECT_TRUE(stillThere.ok) << stillThere.error;
}

// Events are accepted from a client that has not signed in, unlike user records.
TEST_F(ParseServerTest, SendsAnAnalyticsEvent) {
    auto client = newClient();
    ParseClient::Dimensions dims = {{"playCnt", 4},       {"startCnt", 3},    {"endlessCnt", 0},
                                    {"chapterNormal", 3}, {"chapterHard", 0}, {"statusOrb", 120},
                                    {"statusMoon", 4}};
    ParseResult r = await(*client, [&](auto done) { client->logEvent("UserRecord", dims, done); });
    EXPECT_TRUE(r.ok) << r.error;
}

}  // namespace
