#pragma once

#include "services/Analytics.h"

namespace services {

// Analytics while no service is configured: each event is one log line and goes nowhere.
class OfflineAnalytics : public Analytics {
  public:
    void logEvent(const std::string& name, const Parameters& parameters) override;
    void logLogin() override;
};

}  // namespace services
