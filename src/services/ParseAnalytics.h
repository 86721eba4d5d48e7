#pragma once

#include "services/Analytics.h"

namespace services {

class ParseClient;

// Analytics as the Parse server's custom events; fire and forget (a failure only logs).
class ParseAnalytics : public Analytics {
  public:
    static constexpr const char* LOGIN_EVENT = "login";

    explicit ParseAnalytics(ParseClient& client) : client_(client) {}

    void logEvent(const std::string& name, const Parameters& parameters) override;
    void logLogin() override;

  private:
    ParseClient& client_;
};

}  // namespace services
