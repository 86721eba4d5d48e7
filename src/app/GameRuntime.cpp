#include "app/GameRuntime.h"

#include "app/GameRegistry.h"
#include "app/GameScreen.h"
#include "data/GameData.h"
#include "data/GameDefine.h"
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
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiSystem.h"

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

GameRuntime::GameRuntime(Config config)
    : dataDir_(std::move(config.dataDir)),
      language_(std::move(config.language)),
      resources_(config.resources),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<engine::SystemClock>()),
      random_(config.seed),
      physics_(engine_),
      renderer_(config.renderer ? std::move(config.renderer)
                                : std::make_unique<engine::NullRenderer>()),
      platform_(std::move(config.platform)) {
    engine_.setDesignSize(GameScreen::designSize());
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (!platform_) platform_ = std::make_unique<engine::HeadlessPlatform>(dataDir_);
    prefs_ = std::make_unique<engine::PrefsStore>(dataDir_ / "prefs.sqlite", *clock_,
                                                  config.durableStore);

    auto& services = engine_.services();
    services.set<engine::ResourceStore>(&resources_);
    services.set<engine::PrefsStore>(prefs_.get());
    services.set<engine::Clock>(clock_.get());
    services.set<engine::Random>(&random_);
    services.set<engine::SeededRandom>(&random_);
    services.set<engine::tween::TweenManager>(&tweens_);
    engine::tween::installTweens(engine_, tweens_);
    physics_.categories().define(GameDefine::COLLISION_CATEGORIES);
    physics_.install();
    input_.install(engine_);

    services.set<engine::PlatformServices>(platform_.get());
    setUpFrontEnd(config.sound);

    engine::ResourceStore* store = &resources_;
    engine_.templates().setSource([store](const std::string& path) { return store->json(path); });
    registerComponents();
    registerScenes();
    setUpHolders();
    // A route to a screen this build does not have yet: say so and go to chapter select, or
    // while that does not exist either, to the first screen.
    engine_.setUnknownSceneHandler([](engine::Engine& e, const std::string& name) {
        engine::Log::line("no scene named " + name);
        for (const char* fallback : {"ChapterScene", "Gallery"}) {
            if (name != fallback && e.scenes().has(fallback)) {
                e.loadSceneNow(fallback);
                return;
            }
        }
    });
}

void GameRuntime::setUpFrontEnd(bool sound) {
    textures_ =
        std::make_unique<engine::TextureCache>(*renderer_, engine::TextureCache::store(resources_));
    renderSystem_ = std::make_unique<engine::RenderSystem>(*renderer_, *textures_);
    renderSystem_->setSortingLayers(GameScreen::sortingLayers());
    renderSystem_->install(engine_);

    auto soundFiles = engine::AudioSystem::store(resources_);
    engine::Time* time = &engine_.time();
    auto clock = [time] { return time->unscaledTime(); };
    if (sound) audio_ = engine::SdlAudio::open(soundFiles, clock);
    if (!audio_) audio_ = std::make_unique<engine::NullAudio>(soundFiles, clock);
    engine_.services().set<engine::AudioSystem>(audio_.get());

    fonts_ = std::make_unique<engine::FontLibrary>(engine::FontLibrary::storeResolver(resources_));
    ui_ = std::make_unique<engine::UiSystem>(engine_, *fonts_);
    ui_->install();
    events_ = std::make_unique<engine::EventSystem>(engine_);
    events_->install();
    engine::UiInputBridge::install(engine_, input_, *events_);
}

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
}

void GameRuntime::setUpHolders() {
    GameData::Platform p;
    p.prefs = prefs_.get();
    p.resources = &resources_;
    p.clock = clock_.get();
    p.dataFolder = dataDir_;
    engine::PlatformServices* device = platform_.get();
    p.systemLanguage = [device] { return device->language(); };
    p.loadScene = [this](const std::string& scene, float fade) { engine_.loadScene(scene, fade); };
    p.share = [](const std::string& text, const std::string&, const std::string&) {
        engine::Log::line("share: " + text);
    };
    GameData::resetAll();
    GameData::start(p);
}

// After the load, which may have picked the device's language for a newcomer.
void GameRuntime::applyLanguage() {
    if (language_.empty()) return;
    auto lang = LangUtils::langFromFileName(language_);
    if (!lang) {
        engine::Log::line("no language named " + language_);
        return;
    }
    PrefUtils::saveLang(*lang);
    LangUtils::Init(*lang);
}

void GameRuntime::startGame() {
    GameManager::load();
    applyLanguage();
    GameManager::addPlayCnt();
    engine_.loadSceneNow(engine_.scenes().has("ChapterScene") ? "ChapterScene" : "MainScene");
}

void GameRuntime::startBattle(const std::string& chapterId, bool hard, const std::string& saveId) {
    GameManager::load();
    applyLanguage();
    for (const auto& c : GameManager::chapterList.chapterInfoList) {
        if (c.chapterId == chapterId) GameManager::currentChapterInfo = c;
    }
    if (GameManager::currentChapterInfo.chapterId != chapterId) {
        // Not in the list: play it by id all the same (a chapter file given from elsewhere).
        GameManager::currentChapterInfo = ChapterInfo();
        GameManager::currentChapterInfo.chapterId = chapterId;
    }
    GameManager::modeHard = hard;
    const int mode = hard ? TrophyUtils::MODE_HARD : TrophyUtils::MODE_NORMAL;
    const auto& record = TrophyUtils::gamePlayResult;
    if (saveId.empty() || !record || record->chapterId != chapterId || record->mode != mode) {
        TrophyUtils::startGamePlayResult(chapterId, mode);
    }
    if (!saveId.empty()) TrophyUtils::cntContinue();
    GameManager::goMainScene();
    if (!saveId.empty()) GameManager::currentSaveId = saveId;
}

void GameRuntime::suspend() {
    prefs_->save();
}
