#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/RewardedVideo.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace services {

// A stand-in rewarded video for desktops: loading takes a set time and succeeds or fails as
// set; showing puts a full-screen panel with a countdown and a close control over the game.
// Closing early gives closed alone; watching to the end gives rewarded, then closed. Events
// wait for the next poll, so a handler never runs inside the call that caused it.
class DesktopRewardedVideo : public RewardedVideo {
  public:
    struct Settings {
        float loadSeconds = 0.5f;
        bool loadFails = false;
        float videoSeconds = 5.0f;
    };
    static constexpr const char* PANEL_NAME = "AdvertPanel";
    static constexpr const char* CLOSE_PATH = "AdvertPanel/Panel/Close";
    static constexpr int PANEL_SORT_ORDER = 1000;

    // The stand-in's timing from the settings file ("ADVERT_LOAD_SECONDS",
    // "ADVERT_VIDEO_SECONDS", "ADVERT_LOAD_FAILS"); a missing or unusable value keeps its default.
    static Settings settingsFrom(const nlohmann::json& settings);

    DesktopRewardedVideo(engine::Engine& engine, Settings settings)
        : engine_(engine), settings_(settings) {}

    void setHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    void clearHandlers() override { handlers_ = {}; }
    void load(const std::string& unitId) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;

    bool showing() const { return showing_; }
    void poll(float realDt);

  private:
    void buildPanel();
    void closePanel(bool rewarded);
    void updateCountdown();
    void later(std::function<void(const Handlers&)> event);

    engine::Engine& engine_;
    Settings settings_;
    Handlers handlers_;
    bool loading_ = false, loaded_ = false, showing_ = false;
    float loadLeft_ = 0, watchLeft_ = 0;
    std::weak_ptr<void> panel_;
    engine::Text* countdown_ = nullptr;
    std::deque<std::function<void(const Handlers&)>> events_;
};

}  // namespace services
