#include "app/GameRuntime.h"

#include "app/GameRegistry.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "engine/device/Log.h"
#include "engine/device/SystemClock.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/TweenSystem.h"

// Platform pieces that come and go with the front end (input, sound, UI).
struct GameRuntime::Platform {};

GameRuntime::GameRuntime(Config config)
    : dataDir_(std::move(config.dataDir)),
      resources_(config.resources),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<engine::SystemClock>()),
      random_(config.seed),
      physics_(engine_),
      renderer_(config.renderer ? std::move(config.renderer)
                                : std::make_unique<engine::NullRenderer>()),
      platform_(std::make_unique<Platform>()) {
    std::filesystem::create_directories(dataDir_);
    prefs_ = std::make_unique<engine::PrefsStore>(dataDir_ / "prefs.sqlite", *clock_);

    auto& services = engine_.services();
    services.set<engine::ResourceStore>(&resources_);
    services.set<engine::PrefsStore>(prefs_.get());
    services.set<engine::Clock>(clock_.get());
    services.set<engine::Random>(&random_);
    services.set<engine::SeededRandom>(&random_);
    services.set<engine::tween::TweenManager>(&tweens_);
    engine::tween::installTweens(engine_, tweens_);
    physics_.install();
    input_.install(engine_);

    engine::ResourceStore* store = &resources_;
    textures_ = std::make_unique<engine::TextureCache>(
        *renderer_, [store](const std::string& path) -> std::filesystem::path {
            static constexpr const char* PNG[] = {".png"};
            auto file = store->resolve(path, PNG);
            return file ? *file : std::filesystem::path();
        });
    renderSystem_ = std::make_unique<engine::RenderSystem>(*renderer_, *textures_);
    renderSystem_->install(engine_);

    engine_.templates().setSource([store](const std::string& path) { return store->json(path); });
    registerComponents();
    registerScenes();
    setUpHolders(config.systemLanguage);
}

GameRuntime::~GameRuntime() {
    // Scene objects go before the systems they use.
    tweens_.killAll();
}

void GameRuntime::registerComponents() {
    registerGameComponents(engine_.components());
}

void GameRuntime::registerScenes() {
    registerGameScenes(engine_);
}

void GameRuntime::setUpHolders(const std::string& systemLanguage) {
    GameData::Platform p;
    p.prefs = prefs_.get();
    p.resources = &resources_;
    p.clock = clock_.get();
    p.dataFolder = dataDir_;
    std::string lang = systemLanguage;
    p.systemLanguage = [lang] { return lang.empty() ? std::string("en") : lang; };
    p.loadScene = [this](const std::string& scene, float fade) { engine_.loadScene(scene, fade); };
    p.share = [](const std::string& text, const std::string&, const std::string&) {
        engine::Log::line("share: " + text);
    };
    GameData::resetAll();
    GameData::start(p);
}

void GameRuntime::startGame() {
    GameManager::load();
    GameManager::addPlayCnt();
    engine_.loadSceneNow(engine_.scenes().has("ChapterScene") ? "ChapterScene" : "MainScene");
}

void GameRuntime::startBattle(const std::string& chapterId, bool hard) {
    GameManager::load();
    for (const auto& c : GameManager::chapterList.chapterInfoList) {
        if (c.chapterId == chapterId) GameManager::currentChapterInfo = c;
    }
    if (GameManager::currentChapterInfo.chapterId != chapterId) {
        // Not in the list: play it by id all the same (a chapter file given from elsewhere).
        GameManager::currentChapterInfo = ChapterInfo();
        GameManager::currentChapterInfo.chapterId = chapterId;
    }
    GameManager::modeHard = hard;
    GameManager::goMainScene();
}

void GameRuntime::suspend() {
    prefs_->save();
}
