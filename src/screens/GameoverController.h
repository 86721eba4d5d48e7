/*
 * Declares the game over screen, whose controls are filled by readFields and may each be null. The
 * adTypeSelect and rewardBasedVideo fields tie the offer together: start sets them, and the show,
 * load and clear methods check them before acting.
 */
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace services {
class RewardedVideo;
}

// After a lost battle with no stored continue: the title grows in, and while the chapter
// attempt has advert continues left, a panel offers one for watching a rewarded video.
class GameoverController : public engine::Behaviour {
  public:
    // AdAlt is the starting value and makes showReward return without doing anything; start
    // switches to AdMain when a video is on offer.
    enum class AdType { AdAlt = 0, AdMain = 1 };

    static constexpr float FADE = 1.0f;
    // Shared by the initial lowering, the slide in and the slide out, which must cancel each
    // other.
    static constexpr float PANEL_DROP = 400.0f;

    engine::Button* btnBack = nullptr;
    engine::GameObject* goReward = nullptr;
    engine::Text* textRewardMsg = nullptr;
    engine::Text* textGameover = nullptr;
    engine::Button* btnReward = nullptr;
    engine::Button* btnShare = nullptr;
    engine::GameObject* waitDialog = nullptr;

    // Stays null unless setupAdVideo ran, so each use checks it.
    services::RewardedVideo* rewardBasedVideo = nullptr;
    AdType adTypeSelect = AdType::AdAlt;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void onDestroy() override;

    void showRewardPanel(float dt);
    void showReward();
    void back();
    void share();
    void goContinue();
    void setupAdVideo();
    void RequestRewardBasedVideo();
    std::string CreateAdRequest() const { return {}; }
    void ShowRewardBasedVideo();
    void clearRewardEvent();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
    void HandleRewardBasedVideoLeftApplication();

  private:
    void bindControls();
    void label();
    void growIn();
    void setRewardMsg(const std::string& text);
};
