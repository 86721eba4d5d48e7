// One frame of a busy battle, headless: the flare light turning and throwing its rings
// (about 78 live bullets), 40 bats hopping in looping sequences under it, every contact
// pair checked and dispatched, with and without the null renderer's drawing walk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/GameRuntime.h"
#include "battle/Girl.h"
#include "battle/MainController.h"
#include "battle/Sun.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LightInfo.h"
#include "data/LightTable.h"
#include "enemies/Enemy.h"
#include "engine/device/FixedClock.h"
#include "engine/device/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/Sequence.h"

namespace {

constexpr float STEP = 1.0f / 60.0f;
constexpr int BATS = 40;
constexpr int BAT_HP = 1000000000;
// Long enough that neither the light nor the timeline runs out while measuring.
constexpr int FLARE_SECONDS = 1000000;
constexpr float TIMELINE_HOLD = 1.0e7f;
constexpr float SETTLE_SECONDS = 8.0f;

// A chapter that only brings the sun in and starts the fight, then holds.
std::string chapterText() {
    auto trigger = [](const std::string& id, float next) {
        return nlohmann::json{{"type", 300},
                              {"nextEventTime", next},
                              {"eventTrigger", {{"triggerId", id}, {"deleteEnemyId", 0}}}};
    };
    nlohmann::json chapter = {
        {"chapterId", "Chapter01"},
        {"stageGround", "Stage01"},
        {"bgmStage01", "bgm_demo"},
        {"eventInfoList", {trigger("op_sun_appear", 0), trigger("battle_start", TIMELINE_HOLD)}}};
    return chapter.dump();
}

// Four rows of ten across the field under the sun, left and right of it.
engine::Vec3 batStart(int i) {
    const int row = i / 10, col = i % 10;
    return {-8.5f + 1.9f * static_cast<float>(col), -0.5f + 1.3f * static_cast<float>(row), 0};
}

class BattleScene {
  public:
    BattleScene() {
        engine::Log::setQuiet(true);
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("brellith-bench-battle-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        GameRuntime::Config cfg = GameRuntime::replayable(BRELLITH_SOURCE_RESOURCES, dataDir_, 7);
        auto renderer = std::make_unique<engine::NullRenderer>();
        renderer->setRecording(false);
        renderer_ = renderer.get();
        cfg.renderer = std::move(renderer);
        rt_ = std::make_unique<GameRuntime>(std::move(cfg));

        rt_->resources().putText("Chapter/Chapter01", chapterText());
        rt_->startBattle("Chapter01", false);
        while (rt_->engine().sceneName() != GameManager::MAIN_SCENE) frame();
        director_ = findDirector();
        if (!director_ || !director_->sun) return;
        while (!rt_->gameState().gameManager().isBattleCalc() ||
               !director_->sun->getCurrentSunLight())
            frame();
        switchToFlare();
        for (int i = 0; i < BATS; ++i) addBat(batStart(i));
        run(SETTLE_SECONDS);
    }

    ~BattleScene() {
        rt_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        engine::Log::setQuiet(false);
    }

    bool ready() const { return director_ && director_->sun; }
    void frame() { rt_->engine().frame(STEP); }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP); ++i) frame();
    }
    engine::Engine& engine() { return rt_->engine(); }
    engine::NullRenderer& renderer() { return *renderer_; }

    int liveBullets() const { return countNamed("LightBullet"); }
    int liveBats() const { return countNamed("EnemyBat"); }
    bool girlFree() const {
        return director_->girl && director_->girl->girlState == Girl::GirlState::Kasa;
    }

  private:
    MainController* findDirector() {
        for (const auto& o : rt_->engine().objects()) {
            if (auto* mc = o->getComponent<MainController>()) return mc;
        }
        return nullptr;
    }

    void switchToFlare() {
        auto flare = std::make_shared<LightInfo>(
            LightTable::create(GameDefine::LIGHT_FLARE, rt_->gameState().langUtils()));
        flare->time = FLARE_SECONDS;
        rt_->gameState().gameManager().currentLightInfo = flare;
        director_->sun->changeLace();
    }

    void addBat(engine::Vec3 at) {
        Enemy* bat = director_->createEnemy(EventEnemy::EnemyId::Bat, at);
        if (!bat) return;
        bat->setHp(BAT_HP);
        // Their hops end on the girl: the contacts are still checked and told to her, but
        // she is not knocked down, so no bind or carry-off changes the work while it runs.
        bat->touchGirlDown = false;
        bat->move();
        // Back and forth for good: the hop is the same work in both directions.
        if (bat->seqMove) bat->seqMove->setLoops(-1, engine::tween::LoopType::Yoyo);
    }

    int countNamed(const std::string& name) const {
        int n = 0;
        for (const auto& o : rt_->engine().objects()) {
            if (!o->isDestroyed() && o->name() == name) ++n;
        }
        return n;
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<GameRuntime> rt_;
    engine::NullRenderer* renderer_ = nullptr;
    MainController* director_ = nullptr;
};

// Kept out of line so that a profiler can collect the measured frames alone: run
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measureFrames*'
// on ./build/bench_battle --benchmark_filter=BM_BattleFrameUpdate --benchmark_min_time=0.2
[[gnu::noinline]] void measureFrames(benchmark::State& state, BattleScene& scene) {
    for (auto _ : state) scene.frame();
}

void runBattle(benchmark::State& state, bool draw) {
    BattleScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the battle did not start");
        return;
    }
    if (!draw) scene.engine().hooks().render = nullptr;
    measureFrames(state, scene);
    state.counters["bullets"] = scene.liveBullets();
    state.counters["bats"] = scene.liveBats();
    state.counters["objects"] = static_cast<double>(scene.engine().objectCount());
    state.counters["girlFree"] = scene.girlFree() ? 1 : 0;
    state.counters["draws"] = draw ? scene.renderer().drawCount() : 0;
}

// Input, physics, behaviours, tweens and destruction: the frame without its drawing.
void BM_BattleFrameUpdate(benchmark::State& state) {
    runBattle(state, false);
}
BENCHMARK(BM_BattleFrameUpdate)->Unit(benchmark::kMicrosecond);

// The whole frame, the render system's walk into the null renderer included.
void BM_BattleFrameWithRender(benchmark::State& state) {
    runBattle(state, true);
}
BENCHMARK(BM_BattleFrameWithRender)->Unit(benchmark::kMicrosecond);

}  // namespace
