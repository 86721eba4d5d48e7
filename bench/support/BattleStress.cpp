#include "BattleStress.h"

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
#include "engine/device/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/Sequence.h"

namespace {

constexpr int BAT_HP = 1000000000;
// Long enough that neither the light nor the timeline runs out while measuring.
constexpr int FLARE_SECONDS = 1000000;
constexpr float TIMELINE_HOLD = 1.0e7f;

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

}  // namespace

BattleStress::BattleStress(float settleSeconds) {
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
    while (!rt_->gameState().gameManager().isBattleCalc() || !director_->sun->getCurrentSunLight())
        frame();
    switchToFlare();
    for (int i = 0; i < BATS; ++i) addBat(batStart(i));
    run(settleSeconds);
}

BattleStress::~BattleStress() {
    rt_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
    engine::Log::setQuiet(false);
}

bool BattleStress::ready() const {
    return director_ && director_->sun;
}

void BattleStress::frame() {
    rt_->engine().frame(STEP);
}

void BattleStress::run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / STEP); ++i) frame();
}

engine::Engine& BattleStress::engine() {
    return rt_->engine();
}

void BattleStress::stopDrawing() {
    rt_->engine().hooks().render = nullptr;
}

bool BattleStress::girlFree() const {
    return director_->girl && director_->girl->girlState == Girl::GirlState::Kasa;
}

MainController* BattleStress::findDirector() {
    for (const auto& o : rt_->engine().objects()) {
        if (auto* mc = o->getComponent<MainController>()) return mc;
    }
    return nullptr;
}

void BattleStress::switchToFlare() {
    auto flare = std::make_shared<LightInfo>(
        LightTable::create(GameDefine::LIGHT_FLARE, rt_->gameState().langUtils()));
    flare->time = FLARE_SECONDS;
    rt_->gameState().gameManager().currentLightInfo = flare;
    director_->sun->changeLace();
}

void BattleStress::addBat(engine::Vec3 at) {
    Enemy* bat = director_->createEnemy(EventEnemy::EnemyId::Bat, at);
    if (!bat) return;
    bat->setHp(BAT_HP);
    // Their hops end on the girl: the contacts are still checked and told to her, but she is
    // not knocked down, so no bind or carry-off changes the work while it runs.
    bat->touchGirlDown = false;
    bat->move();
    // Back and forth for good: the hop is the same work in both directions.
    if (bat->seqMove) bat->seqMove->setLoops(-1, engine::tween::LoopType::Yoyo);
}

int BattleStress::countNamed(const char* name) const {
    int n = 0;
    for (const auto& o : rt_->engine().objects()) {
        if (!o->isDestroyed() && o->name() == name) ++n;
    }
    return n;
}
