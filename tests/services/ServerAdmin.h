#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Runs server/admin.sh (master key, loopback) for the deployment whose client file the tests
// were given, so integration tests can put news and presents in place.
class ServerAdmin {
  public:
    explicit ServerAdmin(const std::filesystem::path& clientFile);

    // The command's JSON output; null (and a test failure) when it failed.
    nlohmann::json run(const std::vector<std::string>& args) const;

  private:
    std::string command_;
};
