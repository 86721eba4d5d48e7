/*
 * Writes an event as one log line, its name followed by a key=value text per parameter; a login is
 * an event without parameters.
 */
#include "services/OfflineAnalytics.h"

#include "engine/device/Log.h"

namespace services {

void OfflineAnalytics::logEvent(const std::string& name, const Parameters& parameters) {
    std::string line = "analytics not configured: " + name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + std::to_string(value);
    engine::Log::line(line);
}

void OfflineAnalytics::logLogin() {
    logEvent("login", {});
}

}  // namespace services
