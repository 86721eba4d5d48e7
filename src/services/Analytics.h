#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {

// Usage events: a named event with integer parameters, and the standard login event.
class Analytics {
  public:
    using Parameters = std::vector<std::pair<std::string, int>>;

    virtual ~Analytics() = default;

    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void logLogin() = 0;
};

}  // namespace services
