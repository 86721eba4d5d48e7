#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/CloudBackend.h"
#include "services/ParseResult.h"

namespace services {

class ParseClient;

// The cloud backend on a Parse server. Saves need a signed-in player (the server lets each
// install change only its own records): the first save signs in anonymously with the install's
// id, later ones reuse the session; finds and functions go out at once. Nothing is retried.
class ParseCloudBackend : public CloudBackend {
  public:
    // Where the install's anonymous id lives between runs; a new one is made and stored the
    // first time it is needed.
    struct Identity {
        std::function<std::string()> load;
        std::function<void(const std::string&)> store;
    };

    // The server's answer to a request under a session it no longer knows.
    static constexpr int INVALID_SESSION = 209;

    ParseCloudBackend(ParseClient& client, Identity identity);

    void save(const std::string& className, const std::string& objectId,
              const nlohmann::json& fields, Callback done) override;
    void find(const CloudQuery& query, Callback done) override;
    void callFunction(const std::string& name, const nlohmann::json& params,
                      Callback done) override;
    void poll() override;

    bool signedIn() const;
    // 32 random hexadecimal digits.
    static std::string randomId();

  private:
    // Nothing once signed in, else the sign-in's failure.
    using Then = std::function<void(const std::optional<ParseResult>& failure)>;

    void withSession(Then then);
    void signIn();
    void signedInWith(const ParseResult& answer);
    std::string installId();
    // Hands the answer over; a session the server has forgotten is dropped, so the next save
    // signs in again.
    std::function<void(const ParseResult&)> deliver(Callback done);

    ParseClient& client_;
    Identity identity_;
    bool signingIn_ = false;
    std::vector<Then> waiting_;
};

}  // namespace services
