#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "data/GameManager.h"

namespace engine {
class Clock;
class PrefsStore;
class ResourceStore;
}  // namespace engine

// Start-up wiring of the static holders (GameDefine, GameManager, PrefUtils, LangUtils,
// TrophyUtils) to the platform, and their reset for tests. The holders keep pointers: the
// pieces given here must outlive every call into them.
class GameData {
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

    // Wires every holder and reads the settings resource. GameManager::load() comes after,
    // from the first scene.
    static void start(const Platform& platform);
    // Every static back to a fresh process, with nothing wired.
    static void resetAll();
};
