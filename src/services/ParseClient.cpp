/*
 * Turns each call into one HTTP request and one callback. A call builds a path, a body and a
 * reader that knows what its answer must hold, then hands them to send(), which submits them to
 * the worker; the answer passes through ParseAnswer::read(), the reader and the logging wrapper
 * before it reaches the caller. Calls that cannot be sent wait in later_, and poll() drains that
 * list before the worker's answers. A sign-in stores the session token that makeRequest() adds to
 * later requests.
 */
#include "services/ParseClient.h"

#include "engine/device/Log.h"
#include "services/HttpWorker.h"
#include "services/ParseAnswer.h"
#include "services/ParsePath.h"

namespace services {

namespace {

using Kind = nlohmann::json::value_t;

// The wrapper is never empty, even around an empty callback, so send() and failLater() can call
// what they are given without a check.
ParseClient::Callback logged(const std::string& what, ParseClient::Callback done) {
    return [what, done = std::move(done)](const ParseResult& result) {
        if (!result.ok) engine::Log::line("parse: " + what + " failed: " + result.error);
        if (done) done(result);
    };
}

std::string methodOf(const ParseObject& object) {
    return object.objectId().empty() ? "POST" : "PUT";
}

}  // namespace

ParseClient::ParseClient(std::optional<ParseSettings> settings) : settings_(std::move(settings)) {
    if (settings_) worker_ = std::make_unique<HttpWorker>(settings_->maxInFlight);
}

// Defined here, where HttpWorker is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ParseClient::~ParseClient() = default;

void ParseClient::logInAnonymously(const std::string& authId, Callback done) {
    nlohmann::json body = {{"authData", {{"anonymous", {{"id", authId}}}}}};
    auto read = [](ParseResult r) {
        return ParseAnswer::require(std::move(r), "sessionToken", Kind::string);
    };
    // The token is stored before the caller's callback runs, so a call made inside that callback
    // already carries the session.
    auto keep = [this, done = std::move(done)](const ParseResult& r) {
        if (r.ok) sessionToken_ = r.data["sessionToken"].get<std::string>();
        if (done) done(r);
    };
    send("POST", "/users", body.dump(), read, logged("sign-in", std::move(keep)));
}

void ParseClient::save(const ParseObject& object, Callback done) {
    // A create is answered with objectId and an update with updatedAt, so the field to check
    // follows the same test as methodOf().
    const char* key = object.objectId().empty() ? "objectId" : "updatedAt";
    auto read = [key](ParseResult r) {
        return ParseAnswer::require(std::move(r), key, Kind::string);
    };
    send(methodOf(object), ParsePath::classes(object.className(), object.objectId()),
         object.fields().dump(), read, logged("save " + object.className(), std::move(done)));
}

void ParseClient::fetch(const std::string& className, const std::string& objectId, Callback done) {
    auto read = [](ParseResult r) {
        return ParseAnswer::require(std::move(r), "objectId", Kind::string);
    };
    send("GET", ParsePath::classes(className, objectId), {}, read,
         logged("fetch " + className, std::move(done)));
}

void ParseClient::find(const ParseQuery& query, Callback done) {
    auto read = [](ParseResult r) {
        return ParseAnswer::field(std::move(r), "results", Kind::array);
    };
    send("GET", query.path(), {}, read, logged("find " + query.className(), std::move(done)));
}

void ParseClient::callFunction(const std::string& name, const nlohmann::json& params,
                               Callback done) {
    auto read = [](ParseResult r) {
        return ParseAnswer::field(std::move(r), "result", std::nullopt);
    };
    send("POST", "/functions/" + ParsePath::escape(name), params.dump(), read,
         logged("function " + name, std::move(done)));
}

void ParseClient::logEvent(const std::string& name, const Dimensions& dimensions, Callback done) {
    nlohmann::ordered_json dims = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dimensions) dims[key] = std::to_string(value);
    nlohmann::ordered_json body = {{"dimensions", dims}};
    // An event's answer has no field to check: a JSON object with a 2xx status is enough.
    auto read = [](ParseResult r) { return r; };
    send("POST", "/events/" + ParsePath::escape(name), body.dump(), read,
         logged("event " + name, std::move(done)));
}

void ParseClient::poll() {
    std::vector<std::function<void()>> now;
    // The list is swapped out first: a callback may make a call that fails at once and appends to
    // later_, which would invalidate the loop; that failure waits for the next poll.
    now.swap(later_);
    for (auto& call : now) call();
    if (worker_) worker_->poll();
}

std::size_t ParseClient::inFlight() const {
    return worker_ ? worker_->inFlight() : 0;
}

void ParseClient::send(std::string method, const std::string& path, std::string body, Reader read,
                       Callback done) {
    if (!settings_) {
        failLater("not configured", std::move(done));
        return;
    }
    HttpRequest request = makeRequest(std::move(method), path, std::move(body));
    // done is copied here, not moved, because a refused submit() still needs it for failLater().
    auto answer = [read = std::move(read), done](HttpResponse response) {
        done(read(ParseAnswer::read(response)));
    };
    if (auto refused = worker_->submit(std::move(request), std::move(answer))) {
        failLater(*refused, std::move(done));
    }
}

// Failures found before sending still answer from poll(), like every other answer.
void ParseClient::failLater(std::string why, Callback done) {
    later_.push_back(
        [why = std::move(why), done = std::move(done)] { done(ParseResult::failure(why)); });
}

HttpRequest ParseClient::makeRequest(std::string method, const std::string& path,
                                     std::string body) const {
    HttpRequest request;
    request.method = std::move(method);
    request.url = settings_->serverUrl + path;
    request.headers = {"X-Parse-Application-Id: " + settings_->applicationId,
                       "X-Parse-Client-Key: " + settings_->clientKey,
                       "Content-Type: application/json", "Accept: application/json"};
    // Without a session the header is left out rather than sent empty.
    if (!sessionToken_.empty())
        request.headers.push_back("X-Parse-Session-Token: " + sessionToken_);
    request.body = std::move(body);
    request.connectTimeoutMs = settings_->connectTimeoutMs;
    request.totalTimeoutMs = settings_->totalTimeoutMs;
    request.maxBodyBytes = settings_->maxBodyBytes;
    return request;
}

}  // namespace services
