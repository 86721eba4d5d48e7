#pragma once

#include <functional>
#include <vector>

#include "services/Adverts.h"
#include "services/DesktopRewardedVideo.h"

namespace services {

// Adverts on a desktop: initialisation always succeeds (on the next poll) and the rewarded
// video is the in-game stand-in.
class DesktopAdverts : public Adverts {
  public:
    DesktopAdverts(engine::Engine& engine, DesktopRewardedVideo::Settings settings)
        : video_(engine, settings) {}

    void initialize(const std::string& appId, std::function<void(bool ok)> done) override;
    RewardedVideo& rewardedVideo() override { return video_; }
    DesktopRewardedVideo& desktopVideo() { return video_; }
    void poll(float realDt) override;

  private:
    DesktopRewardedVideo video_;
    std::vector<std::function<void(bool)>> initDone_;
};

}  // namespace services
