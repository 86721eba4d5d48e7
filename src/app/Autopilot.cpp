#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float GIRL_MARGIN = 12.0f;  // degrees kept clear of an exposed girl
constexpr float DEAD_BAND = 2.0f;
constexpr float GIRL_HALF_WIDTH = 0.7f;  // how wide she looks, world units
constexpr float EDGE_INSET = 0.35f;      // aim this far inside a creature's outer edge
constexpr float IDLE_OFF_GIRL = 25.0f;   // degrees beside an exposed girl while waiting
constexpr float LOOKAHEAD = 0.6f;   // seconds: a creature closing in fast is as near as it will be
constexpr float LEAD = 0.0f;        // seconds: aim where a moving creature is about to be
constexpr float MAX_SPEED = 30.0f;  // world units a second; faster is a creature put somewhere new
constexpr float CROSS_SAVING = 120.0f;  // degrees of the long way worth a quick burn across her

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

// Carried off: she moves with her carrier, however far it has taken her. A creature merely on
// her is left to bind her: burning it there burns her too, and a carrier is quickly broken.
bool Autopilot::grabbed(engine::GameObject& girl) const {
    return carrier(girl) != nullptr;
}

engine::GameObject* Autopilot::carrier(engine::GameObject& girl) {
    for (engine::Transform* t = girl.transform().parent(); t; t = t->parent()) {
        if (t->gameObject() && t->gameObject()->tag() == "Enemy") return t->gameObject();
    }
    return nullptr;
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

bool Autopilot::exposed(engine::GameObject* girl) const {
    engine::GameObject* umbrella = girl ? girl->findChild("Kasa") : nullptr;
    return umbrella && !umbrella->activeInHierarchy();
}

// Where the creature looks widest away from her: a creature standing on her is burnt on its
// outer part, so the beam misses her while it is on her.
engine::Vec3 Autopilot::aimPoint(engine::GameObject& creature, engine::Vec3 girlPos) {
    engine::Vec3 p = creature.transform().position();
    auto* collider = creature.getComponent<engine::Collider>();
    if (!collider || collider->shape().kind != engine::ColliderShape::Kind::Box) return p;
    float halfWidth = collider->shape().halfSize.x * std::fabs(creature.transform().lossyScale().x);
    p.x += collider->shape().offset.x;
    p.y += collider->shape().offset.y;
    float dx = p.x - girlPos.x;
    if (std::fabs(dx) > halfWidth + GIRL_HALF_WIDTH) return p;
    float outward = dx >= 0 ? 1.0f : -1.0f;
    p.x += outward * std::max(0.0f, halfWidth - EDGE_INSET);
    return p;
}

// How it moves, as a player sees it from one frame to the next (a jump to a new place is no
// motion).
engine::Vec3 Autopilot::velocity(const engine::GameObject& creature, engine::Vec3 p) {
    float dt = engine_.time().deltaTime();
    auto seen = lastPosition_.find(creature.id());
    nextPosition_[creature.id()] = p;
    if (seen == lastPosition_.end() || dt <= 0) return {};
    engine::Vec3 v = (p - seen->second) * (1.0f / dt);
    return v.length() > MAX_SPEED ? engine::Vec3{} : v;
}

// How soon a creature is on her: its distance less what it closes in the next moments.
float Autopilot::urgency(engine::Vec3 p, engine::Vec3 v, engine::Vec3 girlPos) {
    engine::Vec3 toGirl = girlPos - p;
    float distance = toGirl.length();
    float closing = distance > 0 ? (v.x * toGirl.x + v.y * toGirl.y) / distance : 0;
    return distance - LOOKAHEAD * std::max(0.0f, closing);
}

bool Autopilot::chooseTarget(engine::Vec3 sunPos, float& angle) {
    engine::GameObject* girl = findGirl();
    engine::Vec3 girlPos = girl ? girl->transform().position() : engine::Vec3{0, -2.5f, 0};
    // A creature right behind an exposed girl cannot be reached without burning her; it waits
    // until it carries her off or moves away.
    bool shielded = exposed(girl) && !grabbed(*girl);
    float girlAngle = aimAngle(sunPos, girlPos);
    // Carried off, nothing matters but the one carrying her.
    if (engine::GameObject* holder = girl ? carrier(*girl) : nullptr) {
        angle = aimAngle(sunPos, aimPoint(*holder, girlPos));
        return true;
    }
    float best = std::numeric_limits<float>::max();
    bool found = false;
    nextPosition_.clear();
    for (const auto& o : engine_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || o->tag() != "Enemy") continue;
        engine::Vec3 p = o->transform().position();
        if (!onScreen(p)) continue;
        engine::Vec3 v = velocity(*o, p);
        float soon = urgency(p, v, girlPos);
        engine::Vec3 aim = aimPoint(*o, girlPos) + v * LEAD;
        float aimAt = aimAngle(sunPos, aim);
        if (shielded && std::fabs(normalize(aimAt - girlAngle)) < GIRL_MARGIN) continue;
        if (soon < best) {
            best = soon;
            angle = aimAt;
            found = true;
        }
    }
    lastPosition_.swap(nextPosition_);
    return found;
}

// Nothing to burn: under her umbrella the beam rests on her, ready for either side; while she
// is exposed it waits beside her on the side it is on.
float Autopilot::idleAngle(float current, bool girlExposed) {
    if (!girlExposed) return 0;
    return current >= 0 ? IDLE_OFF_GIRL : -IDLE_OFF_GIRL;
}

bool Autopilot::decide() {
    float target = 0;
    if (!look(target)) return lastHeld_;
    return steer(target);
}

bool Autopilot::look(float& target) {
    engine::GameObject* sun = findSun();
    if (!sun) return false;
    float current = normalize(sun->transform().rotation());
    if (!chooseTarget(sun->transform().position(), target)) {
        target = idleAngle(current, exposed(findGirl()));
    }
    return true;
}

bool Autopilot::steer(float target) {
    engine::GameObject* sun = findSun();
    if (!sun) return lastHeld_;
    engine::Vec3 sunPos = sun->transform().position();
    float current = normalize(sun->transform().rotation());
    engine::GameObject* girl = findGirl();
    float turn = shortestTurn(current, target);
    // A creature on her while she is down will carry her off: burn it even through her.
    if (exposed(girl) && !grabbed(*girl)) {
        float girlAngle = aimAngle(sunPos, girl->transform().position());
        // Go the long way round rather than across her, unless that takes far longer than a
        // quick burn across her costs.
        if (sweepsOver(current, turn, girlAngle, GIRL_MARGIN)) {
            float longWay = turn > 0 ? turn - 360 : turn + 360;
            if (std::fabs(longWay) - std::fabs(turn) < CROSS_SAVING) turn = longWay;
        }
    }
    if (std::fabs(turn) < DEAD_BAND) {
        lastHeld_ = !lastHeld_;  // wobble on the target rather than drift off it
        return lastHeld_;
    }
    lastHeld_ = turn > 0;  // holding turns counter-clockwise
    return lastHeld_;
}
