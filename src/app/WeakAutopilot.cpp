#include "app/WeakAutopilot.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DELAY_MIN = 0.25f;  // seconds of reaction, drawn again at each new target
constexpr float DELAY_MAX = 0.4f;
constexpr float SWITCH_SECONDS = 0.2f;  // a new target is noticed this much later again
constexpr float AIM_SPREAD = 3.0f;      // degrees: the spread of the aim's error
constexpr float AIM_ERROR_MAX = 6.0f;
constexpr double MEMORY = 1.0;  // seconds of sights kept

}  // namespace

WeakAutopilot::WeakAutopilot(engine::Engine& engine, uint32_t seed) : eyes_(engine), random_(seed) {
    retarget(0);
}

// What it saw `delay_` ago, or false while it has not been watching that long.
bool WeakAutopilot::recall(float& angle) const {
    bool found = false;
    for (const Sight& s : seen_) {
        if (s.at > now_ - delay_) break;
        angle = s.angle;
        found = true;
    }
    return found;
}

void WeakAutopilot::retarget(float angle) {
    std::uniform_real_distribution<float> delay(DELAY_MIN, DELAY_MAX);
    std::normal_distribution<float> error(0.0f, AIM_SPREAD);
    delay_ = delay(random_);
    aimError_ = std::clamp(error(random_), -AIM_ERROR_MAX, AIM_ERROR_MAX);
    followed_ = angle;
    switching_ = false;
}

bool WeakAutopilot::decide(float dt) {
    now_ += dt;
    float angle = 0;
    if (eyes_.look(angle)) seen_.push_back({now_, angle});
    while (!seen_.empty() && seen_.front().at < now_ - MEMORY) seen_.pop_front();
    float seen = 0;
    if (!recall(seen)) return lastHeld_;
    bool jumped = std::fabs(Autopilot::shortestTurn(followed_, seen)) > SWITCH_JUMP;
    if (!aiming_) {
        retarget(seen);
        aiming_ = true;
    } else if (!jumped) {
        followed_ = seen;  // the same creature, followed as it moves
        switching_ = false;
    } else if (!switching_) {
        switching_ = true;  // a new one: it stays on the old aim a moment longer
        switchAt_ = now_ + SWITCH_SECONDS;
    } else if (now_ >= switchAt_) {
        retarget(seen);
    }
    lastHeld_ = eyes_.steer(followed_ + aimError_);
    return lastHeld_;
}
