/*
 * Builds a working GameState for tests, with scene loads and shares recorded in lists instead of
 * carried out. The constructor creates the folder, then the stores, and hands them over with the
 * clock and callbacks in a Platform. The state gets plain pointers and lambdas that capture this
 * object, so everything it uses is owned here and has to outlive it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GameState.h"
#include "engine/data/PrefsStore.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/TempFolder.h"
#include "engine/device/FixedClock.h"
#include "engine/device/LogCapture.h"

namespace testing_support {

// The game data holders wired to a fresh save store, an empty resources folder and a fixed
// clock, all in a temporary folder.
class DataTestEnv {
  public:
    struct ShareCall {
        std::string text, link, image;
    };

    explicit DataTestEnv(std::string systemLanguage = "en")
        : systemLanguage_(std::move(systemLanguage)) {
        // The folder has to exist before the resource store is opened on it.
        std::filesystem::create_directories(resourcesDir());
        prefs_ = std::make_unique<engine::PrefsStore>(folder_ / "prefs.db", clock_);
        resources_ = std::make_unique<engine::ResourceStore>(resourcesDir());
        GameState::Platform platform;
        platform.prefs = prefs_.get();
        platform.resources = resources_.get();
        platform.clock = &clock_;
        // Read on each call, so setSystemLanguage affects every later question.
        platform.systemLanguage = [this] { return systemLanguage_; };
        platform.loadScene = [this](const std::string& scene, float fade) {
            scenes.emplace_back(scene, fade);
        };
        platform.share = [this](const std::string& text, const std::string& link,
                                const std::string& image) {
            shares.push_back({text, link, image});
        };
        platform.dataFolder = folder_ / "data";
        // Made last, when each part of the platform is filled in.
        state_ = std::make_unique<GameState>(platform);
    }
    // A copy's callbacks would still point at the first object. Declaring these also rules out
    // moving.
    DataTestEnv(const DataTestEnv&) = delete;
    DataTestEnv& operator=(const DataTestEnv&) = delete;

    std::filesystem::path resourcesDir() const { return folder_ / "resources"; }
    std::filesystem::path dataFolder() const { return folder_ / "data"; }

    // Writes a resource file (path relative to resources/, with its extension).
    void writeResource(const std::string& relative, const std::string& content) {
        std::filesystem::path file = resourcesDir() / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the store is cleared.
        std::ofstream(file, std::ios::binary) << content;
        resources_->clear();
    }

    void setSystemLanguage(std::string code) { systemLanguage_ = std::move(code); }

    engine::FixedClock& clock() { return clock_; }
    engine::PrefsStore& prefs() { return *prefs_; }
    engine::ResourceStore& resources() { return *resources_; }
    LogCapture& log() { return log_; }

    // The fresh game state over these pieces, and its holders.
    GameState& state() { return *state_; }
    GameSettings& gameSettings() { return state_->gameSettings(); }
    PrefUtils& prefUtils() { return state_->prefUtils(); }
    LangUtils& langUtils() { return state_->langUtils(); }
    GameManager& gameManager() { return state_->gameManager(); }
    TrophyUtils& trophyUtils() { return state_->trophyUtils(); }

    // Each scene with its fade time, in the order of the calls.
    std::vector<std::pair<std::string, float>> scenes;
    std::vector<ShareCall> shares;

  private:
    // The order of members matters: they are destroyed from the bottom up, so the state goes
    // before the stores it points to, and those go before their folder.
    LogCapture log_;
    TempFolder folder_;
    // A fixed start time makes results that depend on the clock repeatable.
    engine::FixedClock clock_{{2024, 1, 1, 12, 0, 0}};
    std::string systemLanguage_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::ResourceStore> resources_;
    std::unique_ptr<GameState> state_;
};

}  // namespace testing_support
