#pragma once

#include <functional>
#include <string>

namespace services {

// One rewarded video of an advertising network: load it for an advert unit, ask whether it
// is ready, show it. What happens is told through the handlers, always on the main thread,
// in this order for one showing: opening, started, rewarded (only when watched to the end),
// closed.
class RewardedVideo {
  public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> started;
        std::function<void(double amount, const std::string& type)> rewarded;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };

    virtual ~RewardedVideo() = default;

    virtual void setHandlers(Handlers handlers) = 0;
    // Drops every handler: nothing that happens later reaches the screen that set them.
    virtual void clearHandlers() = 0;
    virtual void load(const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

}  // namespace services
