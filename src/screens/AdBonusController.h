#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CountTimer.h"
#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace services {
class RewardedVideo;
}

class StatusPanel;

// The Sun's daily gift: while gifts are left today, a rewarded video gives a moon or a
// handful of orbs, whose picture jumps and flies to its count. The wait for the video is
// cut off after ctReward's limit.
class AdBonusController : public engine::Behaviour {
  public:
    static constexpr float FADE = 0.5f;
    static constexpr float REWARD_WAIT = 10.0f;
    static constexpr float NO_TIMEOUT = 999999.0f;
    static constexpr engine::Color MSG_YELLOW = {1, 0.92f, 0.016f, 1};
    // One draw in 0..99: below this a moon, else orbs.
    static constexpr int CONTINUE_CHANCE = 50;

    enum class RewardKind { Continue, Orb };
    struct Reward {
        RewardKind kind = RewardKind::Continue;
        int amount = 1;
    };

    engine::GameObject* panelOver = nullptr;
    StatusPanel* statusPanel = nullptr;
    engine::Text* textHeader = nullptr;
    engine::Text* textMsg = nullptr;
    engine::Button* btnOk = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Image* ImageGetItem = nullptr;
    engine::Image* ImageGetItemOrb = nullptr;

    engine::CountTimer ctReward{REWARD_WAIT};
    services::RewardedVideo* rewardBasedVideo = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void showReward();
    void goChapter();
    void addReward();
    void ShowRewardBasedVideo();
    void setupAdVideo();
    void RequestRewardBasedVideo();
    std::string CreateAdRequest() const { return {}; }
    void clearRewardEvent();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
    void HandleRewardBasedVideoLeftApplication();

    // The gift of one draw: a continue, or 50, 60, ... 200 orbs.
    static Reward drawReward(engine::Engine& engine);

  private:
    void showError();
    void grant(const Reward& reward);
    void flyPicture(engine::Image* picture, engine::Text* target, bool continues);
};
