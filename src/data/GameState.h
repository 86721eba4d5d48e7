#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/DebugDefine.h"
#include "data/GameManager.h"
#include "data/GameSettings.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "data/TrophyUtils.h"

namespace engine {
class Clock;
class Engine;
class GameObject;
class PrefsStore;
class ResourceStore;
}  // namespace engine
class EpilogueMusic;

// Everything the game shares between scenes for one run of the app: one instance of each
// holder, wired to the platform pieces given here, which must outlive it. The runtime owns
// it and registers it among the engine's services; a test builds a fresh one.
class GameState {
  public:
    struct Platform {
        engine::PrefsStore* prefs = nullptr;
        engine::ResourceStore* resources = nullptr;
        engine::Clock* clock = nullptr;
        // The device's language code ("ja", "en-US", "zh-Hans", ...).
        std::function<std::string()> systemLanguage;
        std::function<void(const std::string& scene, float fadeSeconds)> loadScene;
        std::function<void(const std::string& text, const std::string& link,
                           const std::string& imagePath)>
            share;
        std::filesystem::path dataFolder;
    };

    // Nothing wired: loads give their defaults, saves, scene changes and shares are dropped.
    GameState();
    explicit GameState(const Platform& platform);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    DebugDefine& debugDefine() { return debugDefine_; }
    GameSettings& gameSettings() { return gameSettings_; }
    PrefUtils& prefUtils() { return prefUtils_; }
    LangUtils& langUtils() { return langUtils_; }
    GameManager& gameManager() { return gameManager_; }
    TrophyUtils& trophyUtils() { return trophyUtils_; }

    // The epilogue's kept music object, while there is one.
    EpilogueMusic* keptEpilogueMusic() const { return keptEpilogueMusic_; }
    void setKeptEpilogueMusic(EpilogueMusic* instance) { keptEpilogueMusic_ = instance; }
    // The epilogue's controller object, kept alive until the finish card.
    std::weak_ptr<engine::GameObject> keptEpilogueObject() const { return keptEpilogueObject_; }
    void setKeptEpilogueObject(std::weak_ptr<engine::GameObject> object) {
        keptEpilogueObject_ = std::move(object);
    }

  private:
    DebugDefine debugDefine_;
    GameSettings gameSettings_;
    PrefUtils prefUtils_;
    LangUtils langUtils_;
    GameManager gameManager_;
    TrophyUtils trophyUtils_;
    EpilogueMusic* keptEpilogueMusic_ = nullptr;
    std::weak_ptr<engine::GameObject> keptEpilogueObject_;
};

// The run's game state, from the engine's services.
GameState& gameState(engine::Engine& engine);
