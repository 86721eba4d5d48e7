#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/CloudScreenControls.h"
#include "app/GameRuntime.h"
#include "data/GameManager.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/device/Log.h"
#include "engine/ui/Text.h"
#include "services/ParseSettings.h"

// The news, present and chapter select screens headless, against a cloud backend: the game's
// runtime on the source resources with a fixed clock and seed, the frames stepped at a fixed
// step while the backend's answers arrive in real time, and the log kept for checking.
class CloudFlow : public ::testing::Test {
  protected:
    static constexpr float STEP = 1.0f / 60.0f;

    std::filesystem::path dataDir;
    std::unique_ptr<GameRuntime> rt;
    std::vector<std::string> log;
    int sink = -1;

    void SetUp() override {
        engine::Log::setQuiet(true);
        std::random_device rd;
        dataDir =
            std::filesystem::temp_directory_path() / ("brellith-cloud-" + std::to_string(rd()));
        sink = engine::Log::addSink([this](const std::string& l) {
            std::lock_guard<std::mutex> hold(logLock);
            log.push_back(l);
        });
    }
    void TearDown() override {
        rt.reset();
        engine::Log::removeSink(sink);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        engine::Log::setQuiet(false);
    }

    // A run of the game (a fresh one on the same data folder is the next app start).
    void start(std::optional<services::ParseSettings> cloud) {
        rt.reset();
        GameRuntime::Config cfg = GameRuntime::replayable(BRELLITH_SOURCE_RESOURCES, dataDir, 5);
        cfg.cloud = std::move(cloud);
        rt = std::make_unique<GameRuntime>(std::move(cfg));
        manager().load();
    }
    void open(const std::string& scene) {
        rt->engine().loadSceneNow(scene);
        rt->engine().frame(STEP);
    }
    void step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5f); ++i) rt->engine().frame(STEP);
    }
    // Frames until the condition holds, bounded in real time so a lost answer fails the test.
    bool waitFor(const std::function<bool()>& done,
                 std::chrono::seconds limit = std::chrono::seconds(20)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            rt->engine().frame(STEP);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    bool press(const std::string& action) {
        return CloudScreenControls(rt->engine()).press(action);
    }

    bool logged(const std::string& line) {
        std::lock_guard<std::mutex> hold(logLock);
        for (const auto& l : log) {
            if (l.rfind(line, 0) == 0) return true;
        }
        return false;
    }
    int loggedCount(const std::string& line) {
        std::lock_guard<std::mutex> hold(logLock);
        int n = 0;
        for (const auto& l : log) n += l.rfind(line, 0) == 0 ? 1 : 0;
        return n;
    }

    template <class T>
    T* find() {
        for (const auto& o : rt->engine().objects()) {
            if (o->isDestroyed()) continue;
            if (auto* c = o->getComponent<T>()) return c;
        }
        return nullptr;
    }
    PrefUtils& prefs() { return rt->gameState().prefUtils(); }
    GameManager& manager() { return rt->gameState().gameManager(); }
    LangUtils& lang() { return rt->gameState().langUtils(); }
    bool shows(engine::Text* text, LangUtils::KEY key) {
        return text && text->gameObject()->activeInHierarchy() && text->text() == lang().Get(key);
    }
    void clearChapters(int count) {
        const auto& list = manager().chapterList.chapterInfoList;
        for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i)
            prefs().saveChapterClearRank(list[i].chapterId, 1);
    }

  private:
    std::mutex logLock;
};
