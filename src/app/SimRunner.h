#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/SimScript.h"

class GameRuntime;
namespace engine {
class NullRenderer;
}
class Autopilot;
class WeakAutopilot;
class SimControls;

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
    void presetPrefs();
    void installTrace();
    void start();
    void startAtScene();
    void loop();
    void act(const std::string& action);
    void makeBot();
    bool botHolds(float dt);
    void finish(const std::string& reason);
    void writeLine(const std::string& line);

    SimOptions o_;
    SimScript script_;
    std::filesystem::path dataDir_;
    bool tempData_ = false;
    std::string chapterText_;
    FILE* out_ = nullptr;
    bool ownOut_ = false;
    std::unique_ptr<GameRuntime> rt_;
    std::shared_ptr<void> traceHolder_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<WeakAutopilot> weakPilot_;
    std::unique_ptr<SimControls> controls_;
    int logSink_ = 0;
    bool battleEntered_ = false;
    bool botOn_ = true;
    std::string stopReason_;
    double unscaled_ = 0;
    uint64_t frames_ = 0;
    engine::NullRenderer* renderer_ = nullptr;  // set when draws are counted
    uint64_t draws_ = 0;
};
