#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/SimScript.h"

namespace engine {
class NullRenderer;
}
class Autopilot;
class LightBuyer;
class WeakAutopilot;
class ReplayInput;
class RunClock;
class RunTrace;
class SimControls;
struct ReplayFile;

// `brellith sim`: the game itself with null backends, a fixed frame step and a scripted
// player, writing what happens as JSON lines.
class SimRunner {
  public:
    explicit SimRunner(SimOptions options);
    ~SimRunner();
    // 0 when the run ended normally, 2 for bad arguments.
    int run();

  private:
    bool prepare(std::string& error);
    static bool checkPref(const std::string& p, std::string& error);
    bool checkBuyLight(std::string& error) const;
    void presetPrefs();
    bool takeReplay(std::string& error);
    GameRuntime::Config runtimeConfig(const std::filesystem::path& resources);
    void installTrace();
    void start();
    void startAtScene();
    void loop();
    void act(const std::string& action);
    void makeBot();
    bool botHolds(float dt);
    void replayBackground();
    void finish(const std::string& reason);

    SimOptions o_;
    SimScript script_;
    std::filesystem::path dataDir_;
    bool tempData_ = false;
    std::string chapterText_;
    bool replayChapterText_ = false;
    std::unique_ptr<ReplayFile> replay_;  // --replay
    std::unique_ptr<RunTrace> trace_;
    std::unique_ptr<GameRuntime> rt_;
    std::unique_ptr<RunClock> clock_;
    std::unique_ptr<ReplayInput> replayInput_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<WeakAutopilot> weakPilot_;
    std::unique_ptr<SimControls> controls_;
    std::unique_ptr<LightBuyer> buyer_;  // --buy-light
    size_t nextBackground_ = 0;
    bool battleEntered_ = false;
    bool botOn_ = true;
    std::string stopReason_;
    engine::NullRenderer* renderer_ = nullptr;  // set when draws are counted
    uint64_t draws_ = 0;
};
