#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/HttpRequest.h"
#include "services/ParseObject.h"
#include "services/ParseQuery.h"
#include "services/ParseResult.h"
#include "services/ParseSettings.h"

namespace services {

class HttpWorker;

// The game's door to the cloud backend (Parse's REST API). Every call returns at once; its
// callback runs later, inside poll(), which the owner calls once a frame on the main thread.
// Every call gets exactly one callback, a failure included; nothing is retried. Without
// settings every call fails with "not configured".
class ParseClient {
  public:
    using Callback = std::function<void(const ParseResult&)>;
    using Dimensions = std::vector<std::pair<std::string, int>>;

    explicit ParseClient(std::optional<ParseSettings> settings);
    ~ParseClient();
    ParseClient(const ParseClient&) = delete;
    ParseClient& operator=(const ParseClient&) = delete;

    bool configured() const { return settings_.has_value(); }

    // Signs in (or up) the anonymous player with this id; on success the client keeps the
    // session token for later calls. Data: the answer object (objectId, sessionToken).
    void logInAnonymously(const std::string& authId, Callback done);
    void setSessionToken(std::string token) { sessionToken_ = std::move(token); }
    const std::string& sessionToken() const { return sessionToken_; }

    // Creates the object, or updates it when it has an object id. Data: the answer object
    // ("objectId" and "createdAt" for a new object, "updatedAt" for an update).
    void save(const ParseObject& object, Callback done);
    // Data: one object by id.
    void fetch(const std::string& className, const std::string& objectId, Callback done);
    // Data: the array of matching objects.
    void find(const ParseQuery& query, Callback done);
    // Data: the function's "result", whatever its kind.
    void callFunction(const std::string& name, const nlohmann::json& params, Callback done);
    // An analytics event with integer parameters (sent as texts, the API's kind). Data: {}.
    void logEvent(const std::string& name, const Dimensions& dimensions, Callback done);

    // Runs the callbacks of every call answered since the last poll.
    void poll();
    std::size_t inFlight() const;

  private:
    using Reader = std::function<ParseResult(ParseResult)>;

    void send(std::string method, const std::string& path, std::string body, Reader read,
              Callback done);
    HttpRequest makeRequest(std::string method, const std::string& path, std::string body) const;
    void failLater(std::string why, Callback done);

    std::optional<ParseSettings> settings_;
    std::unique_ptr<HttpWorker> worker_;
    std::string sessionToken_;
    std::vector<std::function<void()>> later_;
};

}  // namespace services
