#pragma once

#include <filesystem>
#include <memory>

#include "engine/Math.h"

class GameRuntime;
class MainController;
namespace engine {
class Engine;
class NullRenderer;
}  // namespace engine

// The busy battle the benchmarks and the stress run measure, in the game's headless runtime
// (null renderer, null audio, fixed clock, seed 7, 1/60 s frames): the flare light turning
// and throwing a ring of 15 growing bullets every 0.5 s, 40 bats hopping back and forth under
// it in looping sequences, every contact checked and dispatched. The bats never die and never
// knock the girl down, so the load stays full for as long as it runs.
class BattleStress {
  public:
    static constexpr float STEP = 1.0f / 60.0f;
    static constexpr int BATS = 40;

    // Settles for this many seconds once the bats are out.
    explicit BattleStress(float settleSeconds);
    ~BattleStress();
    BattleStress(const BattleStress&) = delete;
    BattleStress& operator=(const BattleStress&) = delete;

    bool ready() const;
    void frame();
    void run(float seconds);
    engine::Engine& engine();
    engine::NullRenderer& renderer() { return *renderer_; }
    // Frames from now on run without the render walk, as `brellith sim` does.
    void stopDrawing();

    int liveBullets() const { return countNamed("LightBullet"); }
    int liveBats() const { return countNamed("EnemyBat"); }
    bool girlFree() const;

  private:
    MainController* findDirector();
    void switchToFlare();
    void addBat(engine::Vec3 at);
    int countNamed(const char* name) const;

    std::filesystem::path dataDir_;
    std::unique_ptr<GameRuntime> rt_;
    engine::NullRenderer* renderer_ = nullptr;
    MainController* director_ = nullptr;
};
