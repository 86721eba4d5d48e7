/*
 * Builds one run of the game from a Config and tears it down again. The constructor makes the
 * systems in dependency order, publishes them in the engine's service table as raw pointers, then
 * registers components and scenes and makes the game state last. The runtime owns what it
 * publishes, so the table is valid only while the runtime lives. Each frame's input hook first
 * polls the adverts and the cloud. A run begins through the first scene or straight in a battle,
 * and both ways apply a start-up language only after the saved state is loaded.
 */
#include "app/GameRuntime.h"

#include "app/GameRegistry.h"
#include "app/GameScreen.h"
#include "data/GameManager.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "data/TrophyUtils.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/device/FixedClock.h"
#include "engine/device/Log.h"
#include "engine/device/SystemClock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/NullRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusHighlight.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiSystem.h"
#include "screens/SoundVolume.h"
#include "screens/SplashController.h"
#include "services/DesktopAdverts.h"
#include "services/DesktopPushMessages.h"
#include "services/DesktopShareSheet.h"
#include "services/OfflineAnalytics.h"
#include "services/OfflineCloudBackend.h"
#include "services/ParseAnalytics.h"
#include "services/ParseClient.h"
#include "services/ParseCloudBackend.h"

// Only the folders, seed and clock are set. The rest keeps its defaults, which the constructor
// turns into a null renderer, a headless platform, silent audio and the offline cloud; a caller
// may still fill those in before passing the Config on.
GameRuntime::Config GameRuntime::replayable(std::filesystem::path resources,
                                            std::filesystem::path dataDir, uint32_t seed) {
    Config cfg;
    cfg.resources = std::move(resources);
    cfg.dataDir = std::move(dataDir);
    cfg.seed = seed;
    engine::LocalTime day;
    day.year = 2026;
    day.month = 6;
    day.day = 1;
    day.hour = 12;
    cfg.clock = std::make_unique<engine::FixedClock>(day);
    return cfg;
}

namespace {

// Gives no value both for an empty name and for an unknown one, but only the unknown one is
// logged. Either way the run goes on with the stored or device language.
std::optional<LangUtils::LANGUAGE> chosenLanguage(const std::string& fileName) {
    if (fileName.empty()) return std::nullopt;
    auto lang = LangUtils::langFromFileName(fileName);
    if (!lang) engine::Log::line("no language named " + fileName);
    return lang;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here, so
// engine_ exists before physics_ takes a reference to it. The renderer, clock, platform and data
// folder are moved out of config, so the body must use the members for them.
GameRuntime::GameRuntime(Config config)
    : dataDir_(std::move(config.dataDir)),
      language_(chosenLanguage(config.language)),
      resources_(config.resources),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<engine::SystemClock>()),
      random_(config.seed),
      physics_(engine_),
      renderer_(config.renderer ? std::move(config.renderer)
                                : std::make_unique<engine::NullRenderer>()),
      platform_(std::move(config.platform)) {
    engine_.setDesignSize(GameScreen::designSize());
    // With the error code, a folder that can't be made does not throw from here. The folder has to
    // come before the save store, whose file lies in it.
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (!platform_) platform_ = std::make_unique<engine::HeadlessPlatform>(dataDir_);
    prefs_ = std::make_unique<engine::PrefsStore>(dataDir_ / "prefs.sqlite", *clock_,
                                                  config.durableStore);

    auto& services = engine_.services();
    services.set<engine::ResourceStore>(&resources_);
    services.set<engine::PrefsStore>(prefs_.get());
    services.set<engine::Clock>(clock_.get());
    // One generator is published under both types, so callers of either draw from the same seeded
    // sequence. Two separate generators would change the order of a replayed run.
    services.set<engine::Random>(&random_);
    services.set<engine::SeededRandom>(&random_);
    services.set<engine::tween::TweenManager>(&tweens_);
    engine::tween::installTweens(engine_, tweens_);
    physics_.categories().define(GameDefine::COLLISION_CATEGORIES);
    physics_.install();
    input_.install(engine_);

    services.set<engine::PlatformServices>(platform_.get());
    setUpFrontEnd(config.sound);
    // This comes before setUpGameState, which copies the share sheet's raw pointer into a callback
    // and would otherwise copy null.
    setUpServices(std::move(config.adverts), std::move(config.cloud));

    engine::ResourceStore* store = &resources_;
    engine_.templates().setSource([store](const std::string& path) { return store->json(path); });
    registerComponents();
    registerScenes();
    setUpGameState();
    // A route to a screen this build does not have yet: say so and go to chapter select, or
    // while that does not exist either, to the first screen.
    engine_.setUnknownSceneHandler([](engine::Engine& e, const std::string& name) {
        engine::Log::line("no scene named " + name);
        // Tries the fallbacks in order and loads the first one registered. An unknown "X" goes to
        // ChapterScene; if ChapterScene is itself the missing name, it is skipped and Gallery is
        // tried. With neither there, only the log line remains.
        for (const char* fallback : {"ChapterScene", "Gallery"}) {
            if (name != fallback && e.scenes().has(fallback)) {
                e.loadSceneNow(fallback);
                return;
            }
        }
    });
}

// The order follows the references: the render system takes the textures, the UI the fonts, and
// the input bridge and focus navigator the event system, with the highlight last because it takes
// the navigator.
void GameRuntime::setUpFrontEnd(bool sound) {
    textures_ =
        std::make_unique<engine::TextureCache>(*renderer_, engine::TextureCache::store(resources_));
    renderSystem_ = std::make_unique<engine::RenderSystem>(*renderer_, *textures_);
    renderSystem_->setSortingLayers(GameScreen::sortingLayers());
    renderSystem_->install(engine_);

    auto soundFiles = engine::AudioSystem::store(resources_);
    engine::Time* time = &engine_.time();
    // Unscaled time keeps sound timing independent of any slowing or stopping of game time.
    auto clock = [time] { return time->unscaledTime(); };
    if (sound) audio_ = engine::SdlAudio::open(soundFiles, clock);
    // Reached when sound is off and also when the device could not be opened, so audio_ is set in
    // every case and audio() can dereference it.
    if (!audio_) audio_ = std::make_unique<engine::NullAudio>(soundFiles, clock);
    engine_.services().set<engine::AudioSystem>(audio_.get());

    fonts_ = std::make_unique<engine::FontLibrary>(engine::FontLibrary::storeResolver(resources_));
    ui_ = std::make_unique<engine::UiSystem>(engine_, *fonts_);
    ui_->install();
    events_ = std::make_unique<engine::EventSystem>(engine_);
    events_->install();
    engine::UiInputBridge::install(engine_, input_, *events_);
    focus_ = std::make_unique<engine::FocusNavigator>(engine_, *events_);
    focus_->install(input_);
    focusHighlight_ = std::make_unique<engine::FocusHighlight>(engine_, *focus_);
    focusHighlight_->install();
}

// Members are destroyed in reverse order of declaration, which would leave engine_ until after the
// UI, sound and game state. Clearing it by hand first lets scene objects end while those still
// exist.
GameRuntime::~GameRuntime() {
    // Scene objects go before the systems they use.
    engine_.clear();
    tweens_.killAll();
    if (audio_) audio_->stopAll();
}

void GameRuntime::registerComponents() {
    registerGameComponents(engine_.components());
}

void GameRuntime::registerScenes() {
    registerGameScenes(engine_);
    // The first scene applies the start-up options right after the shared state is loaded.
    engine_.scenes().add("SplashScene", [this](engine::Engine& e) {
        if (!e.templates().buildScene("Scenes/SplashScene")) return false;
        for (const auto& o : e.objects()) {
            // The search has to follow buildScene, since the controller exists only from then on.
            // The callback captures this, so it relies on the runtime outliving the scene.
            if (auto* splash = o->getComponent<SplashController>())
                splash->afterLoad = [this] { applyLanguage(); };
        }
        return true;
    });
}

// Every service answers on the main thread, polled once a frame before input.
void GameRuntime::setUpServices(std::optional<services::DesktopRewardedVideo::Settings> adverts,
                                std::optional<services::ParseSettings> cloud) {
    auto& services = engine_.services();
    services.set<engine::Renderer>(renderer_.get());
    adverts_ =
        std::make_unique<services::DesktopAdverts>(engine_, adverts ? *adverts : advertSettings());
    // Must run before the raw pointers of cloud_ and analytics_ are published below.
    setUpCloud(std::move(cloud));
    push_ = std::make_unique<services::DesktopPushMessages>();
    share_ = std::make_unique<services::DesktopShareSheet>(dataDir_, platform_.get());
    services.set<services::Adverts>(adverts_.get());
    services.set<services::CloudBackend>(cloud_.get());
    services.set<services::Analytics>(analytics_.get());
    services.set<services::PushMessages>(push_.get());
    services.set<services::ShareSheet>(share_.get());
    // The hook already in place is kept by copy and called after the polling. Assigning without
    // chaining would drop it.
    auto before = engine_.hooks().input;
    engine_.hooks().input = [this, before](engine::Engine& e) {
        pollServices();
        if (before) before(e);
    };
}

// The install's anonymous id sits in the save store next to its record's id.
void GameRuntime::setUpCloud(std::optional<services::ParseSettings> settings) {
    // Without settings parse_ stays null, and neither offline service needs it.
    if (!settings) {
        cloud_ = std::make_unique<services::OfflineCloudBackend>();
        analytics_ = std::make_unique<services::OfflineAnalytics>();
        return;
    }
    // Logged before the settings are moved into the client in the next step.
    engine::Log::line("cloud backend at " + settings->serverUrl);
    parse_ = std::make_unique<services::ParseClient>(std::move(settings));
    services::ParseCloudBackend::Identity identity;
    // The game state is made after the services; the id is read at the first save.
    identity.load = [this] { return gameState_->prefUtils().loadUserAuthId(); };
    // The id is saved at once instead of waiting for a later save. Both callbacks go through this
    // because gameState_ is still null when they are made, so neither may be called before
    // setUpGameState has run.
    identity.store = [this](const std::string& id) {
        gameState_->prefUtils().saveUserAuthId(id);
        gameState_->prefUtils().save();
    };
    cloud_ = std::make_unique<services::ParseCloudBackend>(*parse_, std::move(identity));
    analytics_ = std::make_unique<services::ParseAnalytics>(*parse_);
}

services::DesktopRewardedVideo::Settings GameRuntime::advertSettings() {
    const nlohmann::json* j = resources_.json("settings");
    // When the resources have no "settings" file, a JSON null is passed, so settingsFrom has to
    // cope with a value that has no keys.
    return services::DesktopRewardedVideo::settingsFrom(j ? *j : nlohmann::json());
}

void GameRuntime::pollServices() {
    // Adverts get the unscaled step, so their timing goes on while game time is slowed or stopped.
    adverts_->poll(engine_.time().unscaledDeltaTime());
    cloud_->poll();
}

void GameRuntime::setUpGameState() {
    GameState::Platform p;
    p.prefs = prefs_.get();
    p.resources = &resources_;
    p.clock = clock_.get();
    p.dataFolder = dataDir_;
    engine::PlatformServices* device = platform_.get();
    // The choice is copied into the callback, which then answers with it on every call; the device
    // is asked only when nothing was chosen.
    std::optional<LangUtils::LANGUAGE> chosen = language_;
    p.systemLanguage = [device, chosen] {
        return chosen ? LangUtils::systemCode(*chosen) : device->language();
    };
    p.loadScene = [this](const std::string& scene, float fade) { engine_.loadScene(scene, fade); };
    services::ShareSheet* sheet = share_.get();
    p.share = [sheet](const std::string& text, const std::string& link, const std::string& image) {
        sheet->share(text, link, image);
    };
    gameState_ = std::make_unique<GameState>(p);
    engine_.services().set<GameState>(gameState_.get());
}

// After the load, which may have picked the device's language for a newcomer.
void GameRuntime::applyLanguage() {
    // With no choice, the language the load settled on is left alone.
    if (!language_) return;
    gameState_->prefUtils().saveLang(*language_);
    gameState_->langUtils().Init(*language_);
}

void GameRuntime::startGame() {
    engine_.loadSceneNow("SplashScene");
}

// Loads the shared state, picks the chapter, prepares the run record, then enters the main scene.
// The load comes first because the chapter list, language and volumes are used after it.
void GameRuntime::startBattle(const std::string& chapterId, bool hard, const std::string& saveId) {
    GameManager& manager = gameState_->gameManager();
    TrophyUtils& trophies = gameState_->trophyUtils();
    manager.load();
    applyLanguage();
    SoundVolume::apply(engine_, gameState_->prefUtils());
    // There is no early exit, so if an id is listed twice the later entry is used.
    for (const auto& c : manager.chapterList.chapterInfoList) {
        if (c.chapterId == chapterId) manager.currentChapterInfo = c;
    }
    if (manager.currentChapterInfo.chapterId != chapterId) {
        // Not in the list: play it by id all the same (a chapter file given from elsewhere).
        manager.currentChapterInfo = ChapterInfo();
        manager.currentChapterInfo.chapterId = chapterId;
    }
    manager.modeHard = hard;
    const int mode = hard ? TrophyUtils::MODE_HARD : TrophyUtils::MODE_NORMAL;
    const auto& record = trophies.gamePlayResult;
    // The old record is kept only for a continue of the same chapter and mode. For example, a
    // saveId for chapter "3" on hard with a record of "3" on normal starts a new record, and the
    // continue is then counted on that one.
    if (saveId.empty() || !record || record->chapterId != chapterId || record->mode != mode) {
        trophies.startGamePlayResult(chapterId, mode);
    }
    if (!saveId.empty()) trophies.cntContinue();
    manager.goMainScene();
    // Set after goMainScene, so whatever that call leaves in currentSaveId is replaced by the
    // requested checkpoint.
    if (!saveId.empty()) manager.currentSaveId = saveId;
}

// Keeps the order of startBattle: the language must follow the load, or the load could overwrite
// it, and the volumes are read from the loaded preferences.
void GameRuntime::loadSharedState() {
    gameState_->gameManager().load();
    applyLanguage();
    SoundVolume::apply(engine_, gameState_->prefUtils());
}

// Only the store is written; sound, tweens and the engine carry on untouched.
void GameRuntime::suspend() {
    prefs_->save();
}
