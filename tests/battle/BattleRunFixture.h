#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRuntime.h"
#include "battle/MainController.h"
#include "data/GameManager.h"
#include "enemies/Enemy.h"
#include "engine/Trace.h"
#include "engine/device/FixedClock.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"

// A real battle, headless: the game's runtime on the source resources with a chapter of
// the test's own, a fixed clock, seed and frame step, and the trace kept for checking.
class BattleRun : public ::testing::Test {
  protected:
    static constexpr float STEP = 1.0f / 60.0f;

    std::filesystem::path dataDir;
    std::unique_ptr<GameRuntime> rt;
    std::unique_ptr<engine::Trace> trace;
    std::vector<nlohmann::json> lines;

    void SetUp() override {
        engine::Log::setQuiet(true);
        std::random_device rd;
        dataDir =
            std::filesystem::temp_directory_path() / ("brellith-battle-" + std::to_string(rd()));
        GameRuntime::Config cfg = GameRuntime::replayable(BRELLITH_SOURCE_RESOURCES, dataDir, 7);
        rt = std::make_unique<GameRuntime>(std::move(cfg));
        trace = std::make_unique<engine::Trace>(rt->engine(), [this](const std::string& l) {
            lines.push_back(nlohmann::json::parse(l));
        });
        rt->engine().services().set<engine::Trace>(trace.get());
        rt->engine().hooks().sceneRequested = [](engine::Engine& e, const std::string& n, float f) {
            engine::Trace::to(e, "load", {{"name", n}, {"fade", f}});
        };
    }

    void TearDown() override {
        rt.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        engine::Log::setQuiet(false);
    }

    // Starts a battle of these events (as Chapter01) and runs until the battle scene is in.
    void start(const std::vector<nlohmann::json>& events, bool hard = false,
               const std::string& saveId = "") {
        startAs("Chapter01", events, hard, saveId);
    }
    // The same, played as chapter `id`: its clear route and save keys follow the id.
    void startAs(const std::string& id, const std::vector<nlohmann::json>& events,
                 bool hard = false, const std::string& saveId = "") {
        nlohmann::json chapter = {{"chapterId", id},
                                  {"stageGround", "Stage01"},
                                  {"bgmStage01", "bgm_demo"},
                                  {"eventInfoList", events}};
        rt->resources().putText("Chapter/" + id, chapter.dump());
        rt->startBattle(id, hard, saveId);
        while (rt->engine().sceneName() != "MainScene") step(STEP);
        lines.clear();
    }
    // A fresh run for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
    }
    void step(float seconds) {
        int frames = static_cast<int>(seconds / STEP + 0.5f);
        for (int i = 0; i < frames; ++i) rt->engine().frame(STEP);
    }
    MainController* director() {
        for (const auto& o : rt->engine().objects()) {
            if (auto* mc = o->getComponent<MainController>()) return mc;
        }
        return nullptr;
    }
    // A press as a person makes it: only on a control that is on screen and interactable.
    static bool press(engine::Button* b) {
        if (!b || !b->gameObject()->activeInHierarchy() || !b->interactable()) return false;
        b->click();
        return true;
    }
    // The enemies under the director's enemy layer, oldest first.
    std::vector<Enemy*> enemies() {
        std::vector<Enemy*> out;
        for (engine::Transform* t : director()->enemyLayer->transform().children()) {
            if (t->gameObject()->isDestroyed()) continue;
            if (auto* e = t->gameObject()->getComponent<Enemy>()) out.push_back(e);
        }
        return out;
    }
    std::vector<nlohmann::json> events(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines) {
            if (l["ev"] == ev) out.push_back(l);
        }
        return out;
    }
    const nlohmann::json* first(const std::string& ev, const std::string& key = "",
                                const nlohmann::json& value = nullptr) const {
        for (const auto& l : lines) {
            if (l["ev"] == ev && (key.empty() || l[key] == value)) return &l;
        }
        return nullptr;
    }

    static nlohmann::json story(const std::string& key, float t, int mode = 0) {
        return {
            {"type", 200}, {"nextEventTime", t}, {"eventStory", {{"text", key}, {"mode", mode}}}};
    }
    static nlohmann::json trigger(const std::string& id, float t = 0, int deleteEnemyId = 0,
                                  const std::string& saveId = "") {
        return {{"type", 300},
                {"nextEventTime", t},
                {"saveId", saveId},
                {"eventTrigger", {{"triggerId", id}, {"deleteEnemyId", deleteEnemyId}}}};
    }
    static nlohmann::json enemy(int id, int x, int y, float t, int hp = 0, bool hard = false,
                                bool move = true, bool boss = false) {
        return {{"type", 100},
                {"nextEventTime", t},
                {"eventEnemy",
                 {{"enemyId", id},
                  {"x", x},
                  {"y", y},
                  {"hp", hp},
                  {"hard", hard},
                  {"move", move},
                  {"boss", boss}}}};
    }
};
