#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/PrefsStore.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Clock.h"
#include "engine/device/SeededRandom.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "services/DesktopRewardedVideo.h"
#include "services/ParseSettings.h"

namespace engine {
class AudioSystem;
class EventSystem;
class FocusHighlight;
class FocusNavigator;
class FontLibrary;
class PlatformServices;
class UiSystem;
}  // namespace engine
namespace services {
class Adverts;
class Analytics;
class CloudBackend;
class ParseClient;
class PushMessages;
class ShareSheet;
}  // namespace services

// Everything one run of the game needs, wired together: the object world and its frame,
// tweens, contacts, resources, the save store, the clock and random numbers, drawing,
// sound and input, every component class and every scene, and the game state.
// The same wiring serves the window, the headless screenshot and the simulation.
class GameRuntime {
  public:
    struct Config {
        std::filesystem::path resources;
        std::filesystem::path dataDir;
        uint32_t seed = 1;
        std::unique_ptr<engine::Renderer> renderer;  // null: a null renderer
        std::unique_ptr<engine::Clock> clock;        // null: the system clock
        bool sound = false;                          // try the real audio device
        // Device services (language, links, clipboard, captures); null: headless ones.
        std::unique_ptr<engine::PlatformServices> platform;
        // A language file name to choose at start ("japanese"...); empty keeps the stored one.
        // It stands for the device's language all run long, so a newcomer, whose language
        // follows the device's at every load, keeps it too.
        std::string language;
        // The desktop advert's timing; none: the "ADVERT_*" settings of the resources.
        std::optional<services::DesktopRewardedVideo::Settings> adverts;
        // The cloud backend to talk to; none: the offline one (every call fails at once).
        std::optional<services::ParseSettings> cloud;
        // Off for a save store in a folder that is removed after the run: no forced writes.
        bool durableStore = true;
    };

    // A run that replays exactly: this seed, and a clock fixed on one day (1 June 2026,
    // 12:00) so daily rules come out the same. Headless unless a renderer is added.
    static Config replayable(std::filesystem::path resources, std::filesystem::path dataDir,
                             uint32_t seed);

    explicit GameRuntime(Config config);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    engine::Engine& engine() { return engine_; }
    engine::Renderer& renderer() { return *renderer_; }
    engine::ResourceStore& resources() { return resources_; }
    engine::PrefsStore& prefs() { return *prefs_; }
    engine::tween::TweenManager& tweens() { return tweens_; }
    engine::PhysicsSystem& physics() { return physics_; }
    engine::Clock& clock() { return *clock_; }
    engine::SeededRandom& random() { return random_; }
    engine::Input& input() { return input_; }
    engine::AudioSystem& audio() { return *audio_; }
    engine::EventSystem& events() { return *events_; }
    engine::FocusNavigator& focus() { return *focus_; }
    GameState& gameState() { return *gameState_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    services::Adverts& adverts() { return *adverts_; }
    services::CloudBackend& cloud() { return *cloud_; }
    services::PushMessages& push() { return *push_; }

    // The game's first scene, as a fresh start of the app.
    void startGame();
    // Straight into a battle of the chapter, as chapter select would start it.
    // A non-empty saveId enters it as a continue from that checkpoint: the run record counts
    // the continue instead of starting over.
    void startBattle(const std::string& chapterId, bool hard, const std::string& saveId = "");
    // The shared state loaded as the first scene loads it, for starting at another scene.
    void loadSharedState();
    // Flushes the save store (background, quit).
    void suspend();

  private:
    void registerComponents();
    void registerScenes();
    void setUpFrontEnd(bool sound);
    void setUpGameState();
    void applyLanguage();
    void setUpServices(std::optional<services::DesktopRewardedVideo::Settings> adverts,
                       std::optional<services::ParseSettings> cloud);
    void setUpCloud(std::optional<services::ParseSettings> settings);
    services::DesktopRewardedVideo::Settings advertSettings();
    void pollServices();

    std::filesystem::path dataDir_;
    std::optional<LangUtils::LANGUAGE> language_;
    engine::Engine engine_;
    engine::ResourceStore resources_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::Clock> clock_;
    engine::SeededRandom random_;
    engine::tween::TweenManager tweens_;
    engine::PhysicsSystem physics_;
    engine::Input input_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::TextureCache> textures_;
    std::unique_ptr<engine::RenderSystem> renderSystem_;
    std::unique_ptr<engine::PlatformServices> platform_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::FontLibrary> fonts_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::EventSystem> events_;
    std::unique_ptr<engine::FocusNavigator> focus_;
    std::unique_ptr<engine::FocusHighlight> focusHighlight_;
    std::unique_ptr<services::Adverts> adverts_;
    std::unique_ptr<services::ParseClient> parse_;  // before the services that use it
    std::unique_ptr<services::CloudBackend> cloud_;
    std::unique_ptr<services::Analytics> analytics_;
    std::unique_ptr<services::PushMessages> push_;
    std::unique_ptr<services::ShareSheet> share_;
    std::unique_ptr<GameState> gameState_;
};
