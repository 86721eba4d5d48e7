#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRuntime.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "engine/Trace.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"

// The screens around the battle, headless: the game's runtime on the source resources, a
// fixed clock, seed and frame step, the desktop adverts with a short set load time, and the
// trace kept for checking.
class ScreenFlow : public ::testing::Test {
  protected:
    static constexpr float STEP = 1.0f / 60.0f;

    std::filesystem::path dataDir;
    std::unique_ptr<GameRuntime> rt;
    std::unique_ptr<engine::Trace> trace;
    std::vector<nlohmann::json> lines;
    services::DesktopRewardedVideo::Settings adverts{0.2f, false, 2.0f};
    std::string language;  // as --lang gives it; empty keeps the stored one

    void SetUp() override { build(); }
    // On a new data folder, or on `keep` (the next start of the same install).
    void build(const std::filesystem::path& keep = {}) {
        engine::Log::setQuiet(true);
        std::random_device rd;
        dataDir = !keep.empty() ? keep
                                : std::filesystem::temp_directory_path() /
                                      ("brellith-flow-" + std::to_string(rd()));
        startRuntime();
        trace = std::make_unique<engine::Trace>(rt->engine(), [this](const std::string& l) {
            lines.push_back(nlohmann::json::parse(l));
        });
        rt->engine().services().set<engine::Trace>(trace.get());
        rt->engine().hooks().sceneRequested = [](engine::Engine& e, const std::string& n, float f) {
            engine::Trace::to(e, "load", {{"name", n}, {"fade", f}});
        };
    }
    void startRuntime() {
        GameRuntime::Config cfg = GameRuntime::replayable(BRELLITH_SOURCE_RESOURCES, dataDir, 3);
        cfg.adverts = adverts;
        cfg.language = language;
        rt = std::make_unique<GameRuntime>(std::move(cfg));
    }
    // The game started again on the same data folder: only what was flushed is there.
    void reopen() {
        rt.reset();
        startRuntime();
    }
    void TearDown() override {
        rt.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        engine::Log::setQuiet(false);
    }
    void restart() {
        TearDown();
        build();
    }
    // The app closed and started again on the same store.
    void restartKeepingData() {
        const std::filesystem::path keep = dataDir;
        rt.reset();
        lines.clear();
        build(keep);
    }

    void step(float seconds) {
        int frames = static_cast<int>(seconds / STEP + 0.5f);
        for (int i = 0; i < frames; ++i) rt->engine().frame(STEP);
    }
    // The shared state loaded as at start-up, then straight to a scene.
    void open(const std::string& scene, bool load = true) {
        if (load) rt->gameState().gameManager().load();
        rt->engine().loadSceneNow(scene);
        step(STEP);
    }
    void clearChapters(int count, bool hard = false) {
        const auto& list = rt->gameState().gameManager().chapterList.chapterInfoList;
        for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
            rt->gameState().prefUtils().saveChapterClearRank(list[i].chapterId, 1);
            if (hard) rt->gameState().prefUtils().saveHardChapterClearRank(list[i].chapterId, 1);
        }
    }
    void chooseChapter(int index) {
        rt->gameState().gameManager().currentChapterInfo =
            rt->gameState().gameManager().chapterList.chapterInfoList.at(index);
    }

    template <class T>
    T* find() {
        for (const auto& o : rt->engine().objects()) {
            if (o->isDestroyed()) continue;
            if (auto* c = o->getComponent<T>()) return c;
        }
        return nullptr;
    }
    static bool shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool press(engine::Button* b) {
        if (!shown(b) || !b->interactable()) return false;
        b->click();
        return true;
    }
    std::vector<nlohmann::json> events(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines) {
            if (l["ev"] == ev) out.push_back(l);
        }
        return out;
    }
};
