/*
 * Forwards events to the client without a callback; a login is an event without parameters.
 */
#include "services/ParseAnalytics.h"

#include "services/ParseClient.h"

namespace services {

void ParseAnalytics::logEvent(const std::string& name, const Parameters& parameters) {
    client_.logEvent(name, parameters, nullptr);
}

void ParseAnalytics::logLogin() {
    logEvent(LOGIN_EVENT, {});
}

}  // namespace services
