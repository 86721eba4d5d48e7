#pragma once

#include <functional>
#include <string>

namespace services {

class RewardedVideo;

// The advertising network: initialised once at start-up, then asked for its rewarded video.
class Adverts {
  public:
    virtual ~Adverts() = default;

    // The result is handed to done (may be empty); callers do not have to look at it.
    virtual void initialize(const std::string& appId, std::function<void(bool ok)> done) = 0;
    virtual RewardedVideo& rewardedVideo() = 0;
    // Runs what is due (timers, answers) on the main thread; the runtime calls it every frame.
    virtual void poll(float realDt) = 0;
};

}  // namespace services
