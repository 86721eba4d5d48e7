#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace services {

// Where the cloud backend is and how patient to be with it. Read at start from a JSON file
// shaped like the one the server's start script writes; never compiled in.
struct ParseSettings {
    std::string serverUrl;      // "serverURL", e.g. "https://host/parse"
    std::string applicationId;  // "applicationId"
    std::string clientKey;      // "clientKey"
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxInFlight = 8;
    std::size_t maxBodyBytes = 1024 * 1024;

    // Nothing (and a log line) when the file is missing, is not JSON or lacks one of the three
    // texts; the optional limits ("connectTimeoutMs", "totalTimeoutMs", "maxInFlight",
    // "maxBodyBytes") keep their defaults when absent or of the wrong kind.
    static std::optional<ParseSettings> fromFile(const std::filesystem::path& file);
    static std::optional<ParseSettings> fromText(const std::string& text);
};

}  // namespace services
