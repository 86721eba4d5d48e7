/*
 * Adapts the general backend calls to ParseClient and converts the results back. A save goes
 * through withSession(): it runs at once when a token is held, otherwise it waits in waiting_
 * until a single sign-in answers, and signedInWith() then releases or fails everything queued.
 * deliver() wraps the final callback and clears an expired token. Callbacks capture this object
 * and run from the client's poll(), so it must outlive the calls still pending there.
 */
#include "services/ParseCloudBackend.h"

#include <random>

#include "engine/device/Log.h"
#include "services/ParseClient.h"
#include "services/ParseObject.h"
#include "services/ParseQuery.h"

namespace services {

namespace {

CloudResult toCloud(const ParseResult& r) {
    CloudResult out;
    out.ok = r.ok;
    out.code = r.code;
    out.error = r.error;
    out.data = r.data;
    return out;
}

ParseQuery toParse(const CloudQuery& query) {
    ParseQuery q(query.className());
    for (const auto& c : query.equalConditions()) q.equalTo(c.key, c.value);
    for (const auto& c : query.greaterConditions()) q.greaterThan(c.key, c.value);
    if (!query.descendingKey().empty()) q.orderByDescending(query.descendingKey());
    return q;
}

}  // namespace

ParseCloudBackend::ParseCloudBackend(ParseClient& client, Identity identity)
    : client_(client), identity_(std::move(identity)) {}

std::string ParseCloudBackend::randomId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(device)];
    return id;
}

bool ParseCloudBackend::signedIn() const {
    return !client_.sessionToken().empty();
}

std::function<void(const ParseResult&)> ParseCloudBackend::deliver(Callback done) {
    return [this, done = std::move(done)](const ParseResult& r) {
        // The token is cleared before the caller hears of the failure, so a save made from that
        // callback already signs in again. The failed request itself is not resent.
        if (!r.ok && r.code == INVALID_SESSION) {
            engine::Log::line("cloud: the session has expired; the next save signs in again");
            client_.setSessionToken({});
        }
        if (done) done(toCloud(r));
    };
}

void ParseCloudBackend::save(const std::string& className, const std::string& objectId,
                             const nlohmann::json& fields, Callback done) {
    ParseObject object(className, objectId);
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) object.set(key, value);
    }
    // The object is captured by value because the save may run in a later poll, after save() has
    // returned.
    withSession(
        [this, object, done = std::move(done)](const std::optional<ParseResult>& failure) mutable {
            if (failure) {
                if (done) done(toCloud(*failure));
                return;
            }
            client_.save(object, deliver(std::move(done)));
        });
}

void ParseCloudBackend::find(const CloudQuery& query, Callback done) {
    client_.find(toParse(query), deliver(std::move(done)));
}

void ParseCloudBackend::callFunction(const std::string& name, const nlohmann::json& params,
                                     Callback done) {
    client_.callFunction(name, params, deliver(std::move(done)));
}

void ParseCloudBackend::poll() {
    client_.poll();
}

void ParseCloudBackend::withSession(Then then) {
    if (signedIn()) {
        then(std::nullopt);
        return;
    }
    // Three saves before the first session give three entries here and one sign-in.
    waiting_.push_back(std::move(then));
    if (!signingIn_) signIn();
}

void ParseCloudBackend::signIn() {
    signingIn_ = true;
    client_.logInAnonymously(installId(), [this](const ParseResult& r) { signedInWith(r); });
}

void ParseCloudBackend::signedInWith(const ParseResult& answer) {
    // Reset before the callbacks run, so one that saves again after a failure can start a new
    // sign-in; the swap below keeps its entry out of the list being walked.
    signingIn_ = false;
    std::optional<ParseResult> failure;
    if (!answer.ok) {
        failure = answer;
        failure->error = "sign-in failed: " + answer.error;
    }
    std::vector<Then> due;
    due.swap(waiting_);
    for (auto& then : due) then(failure);
}

std::string ParseCloudBackend::installId() {
    // Both functions are optional; with neither set, each sign-in uses a new id.
    std::string id = identity_.load ? identity_.load() : std::string();
    if (!id.empty()) return id;
    id = randomId();
    if (identity_.store) identity_.store(id);
    return id;
}

}  // namespace services
