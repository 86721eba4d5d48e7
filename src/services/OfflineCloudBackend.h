#pragma once

#include <vector>

#include "services/CloudBackend.h"

namespace services {

// The backend while no real client is configured: every call fails with "not configured", on
// the next poll, so screens behave exactly as they do with the network down.
class OfflineCloudBackend : public CloudBackend {
  public:
    static constexpr const char* NOT_CONFIGURED = "not configured";

    void save(const std::string& className, const std::string& objectId,
              const nlohmann::json& fields, Callback done) override;
    void find(const CloudQuery& query, Callback done) override;
    void callFunction(const std::string& name, const nlohmann::json& params,
                      Callback done) override;
    void poll() override;

  private:
    void failLater(Callback done);

    std::vector<Callback> pending_;
};

}  // namespace services
