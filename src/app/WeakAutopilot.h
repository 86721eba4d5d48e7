#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "app/Autopilot.h"

// The autopilot as a weaker player: it acts on what it saw a moment ago, takes a little longer
// again to go after a new creature, and aims a few degrees off. Its slips come from the run's
// seed, so a seed plays the same every time.
class WeakAutopilot {
  public:
    WeakAutopilot(engine::Engine& engine, uint32_t seed);

    // Whether to hold the screen this frame; `dt` is the frame's unscaled step.
    bool decide(float dt);

    // How far apart (degrees) two sights' aims are for the bot to take them as a new target.
    static constexpr float SWITCH_JUMP = 20.0f;

  private:
    struct Sight {
        double at;
        float angle;
    };
    bool recall(float& angle) const;
    void retarget(float angle);

    Autopilot eyes_;
    std::mt19937 random_;
    std::deque<Sight> seen_;
    double now_ = 0;
    float delay_ = 0.3f;      // seconds between seeing and acting
    float aimError_ = 0;      // degrees off, redrawn for each new target
    float followed_ = 0;      // the aim it last took up
    bool switching_ = false;  // a new target seen, not yet taken up ...
    double switchAt_ = 0;     // ... until then
    bool aiming_ = false;
    bool lastHeld_ = false;
};
