#include "app/Autopilot.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"

namespace {

constexpr float GIRL_MARGIN = 12.0f;  // degrees kept clear of an exposed girl
constexpr float DEAD_BAND = 2.0f;
constexpr float GRAB_DISTANCE = 1.6f;  // world units: a creature this close is on her     // close
                                       // enough: keep the last choice to avoid dithering

bool onScreen(engine::Vec3 p) {
    return p.x >= -10 && p.x < 10 && p.y >= -5 && p.y < 5;
}

float normalize(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

}  // namespace

float Autopilot::aimAngle(engine::Vec3 sun, engine::Vec3 target) {
    // At 0 degrees the beam points straight down; positive angles turn counter-clockwise.
    float dx = target.x - sun.x, dy = target.y - sun.y;
    return std::atan2(dx, -dy) * engine::RAD_TO_DEG;
}

float Autopilot::shortestTurn(float from, float to) {
    return normalize(to - from);
}

bool Autopilot::sweepsOver(float from, float turn, float obstacle, float margin) {
    float rel = normalize(obstacle - from);
    if (turn >= 0) return rel >= -margin && rel <= turn + margin;
    return rel <= margin && rel >= turn - margin;
}

bool Autopilot::grabbed(engine::Vec3 girlPos) const {
    for (const auto& o : engine_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || o->tag() != "Enemy") continue;
        if ((o->transform().position() - girlPos).length() < GRAB_DISTANCE) return true;
    }
    return false;
}

engine::GameObject* Autopilot::findSun() const {
    return engine_.find("Sun");
}

engine::GameObject* Autopilot::findGirl() const {
    for (const auto& o : engine_.objects()) {
        if (!o->isDestroyed() && o->tag() == "Girl") return o.get();
    }
    return nullptr;
}

bool Autopilot::chooseTarget(engine::Vec3 sunPos, float& angle) const {
    engine::GameObject* girl = findGirl();
    engine::Vec3 girlPos = girl ? girl->transform().position() : engine::Vec3{0, -2.5f, 0};
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const auto& o : engine_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || o->tag() != "Enemy") continue;
        engine::Vec3 p = o->transform().position();
        if (!onScreen(p)) continue;
        // Closest to the girl is the most urgent.
        float d = (p - girlPos).length();
        if (d < best) {
            best = d;
            angle = aimAngle(sunPos, p);
            found = true;
        }
    }
    return found;
}

bool Autopilot::decide() {
    engine::GameObject* sun = findSun();
    if (!sun) return lastHeld_;
    engine::Vec3 sunPos = sun->transform().position();
    float current = normalize(sun->transform().rotation());
    float target = 0;
    if (!chooseTarget(sunPos, target)) target = 180;  // nothing to burn: point up, away from her
    float turn = shortestTurn(current, target);
    engine::GameObject* girl = findGirl();
    engine::GameObject* umbrella = girl ? girl->findChild("Kasa") : nullptr;
    bool exposed = girl && umbrella && !umbrella->activeInHierarchy();
    // A creature on her while she is down will carry her off: burn it even through her.
    if (exposed && !grabbed(girl->transform().position())) {
        float girlAngle = aimAngle(sunPos, girl->transform().position());
        // Go the long way round rather than across her.
        if (sweepsOver(current, turn, girlAngle, GIRL_MARGIN))
            turn = turn > 0 ? turn - 360 : turn + 360;
    }
    if (std::fabs(turn) < DEAD_BAND) {
        lastHeld_ = !lastHeld_;  // wobble on the target rather than drift off it
        return lastHeld_;
    }
    lastHeld_ = turn > 0;  // holding turns counter-clockwise
    return lastHeld_;
}
