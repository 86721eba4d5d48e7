#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
class Enemy;
class MainController;

// A boss's death is bigger than a creature's: a long bright flash and a large burst where it
// fell, the picture held still for a moment, then a camera shake; the boss's music gives way
// to its death sound and the victory phrase. All of it is picture and sound: the held
// picture (the frame after the fall, with the burst at its brightest) stops only the drawing (the
// fight's time runs on), so the timeline plays exactly as it would without it. With flashing
// reduced the burst is dimmer and only shown when the battle's flash budget allows.
class BossFall {
  public:
    static constexpr const char* BURST = "Prefab/Effect/BossBurst";
    static constexpr int HOLD_FRAMES = 7;         // ~0.12 s at 60 frames a second
    static constexpr float VICTORY_DELAY = 0.9f;  // lets the boom ring before the phrase

    explicit BossFall(MainController& director);
    // Once a frame: sees the current boss become Dead.
    void watch();
    // How many bosses have fallen in this battle.
    int fallen() const { return fallen_; }

  private:
    void fall(const Enemy& boss);
    bool mayFlash();
    static void dim(engine::GameObject& burst, float contrast);
    void shakeCamera();
    void sound();

    MainController& director_;
    engine::Ref<Enemy> seen_;  // the boss that last fell, so it falls only once
    int fallen_ = 0;
    bool holdNext_ = false;
};
