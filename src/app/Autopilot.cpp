#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"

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
constexpr float GIRL_HALF_HEIGHT = 0.9f;
constexpr float BOSS_AREA = 3.0f;        // square units: a creature this big is a boss
constexpr float BOSS_BURN_LIFE = 0.45f;  // share of her life worth spending on a boss on her
constexpr float CROSS_LIFE = 0.5f;       // below this share of her life the beam never crosses her
constexpr float MIN_SCALE = 0.3f;        // a creature shrunk below this is warping, out of sight
constexpr double TUMBLE_TIME = 0.6;      // seconds a creature seen tumbling is left alone
constexpr float CROSS_NEAR = 3.0f;       // units: how near her a creature beyond her must be
constexpr float CAREFUL_LIFE = 0.8f;     // once she is this burnt the beam stays on its side
constexpr float STILL_SPEED = 0.5f;      // units a second: slower than this a creature stands
constexpr double STAND_TIME = 0.5;       // seconds a boss must stand on her to be waiting there
constexpr float OTHER_SIDE = 2.5f;       // units of urgency a creature beyond her must win by
constexpr float BOSS_LEAD = 2.0f;        // units of urgency a boss is ahead of the swarm
constexpr float DROP_NEAR = 1.5f;        // units: a creature this near a broken boss came from it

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

bool Autopilot::chooseTarget(engine::Vec3 sunPos, float current, float& angle) {
    engine::GameObject* girl = findGirl();
    engine::Vec3 girlPos = girl ? girl->transform().position() : engine::Vec3{0, -2.5f, 0};
    // A creature right behind an exposed girl cannot be reached without burning her; it waits
    // until it carries her off or moves away.
    bool shielded = exposed(girl) && !grabbed(*girl);
    float girlAngle = aimAngle(sunPos, girlPos);
    watchTumbles();
    // Carried off, nothing matters but the one carrying her.
    if (engine::GameObject* holder = girl ? carrier(*girl) : nullptr) {
        angle = aimAngle(sunPos, aimPoint(*holder, girlPos));
        return true;
    }
    // A boss standing on her binds her in moments and is broken only slowly: while she can take
    // the light, burn him there rather than wait for the carry-off.
    if (shielded && lifeShare(*girl) >= BOSS_BURN_LIFE) {
        if (engine::GameObject* boss = bossOnHer(girlPos)) {
            angle = aimAngle(sunPos, aimPoint(*boss, girlPos));
            return true;
        }
    }
    float best = std::numeric_limits<float>::max();
    bool found = false;
    nextPosition_.clear();
    for (const auto& o : engine_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || o->tag() != "Enemy") continue;
        engine::Vec3 p = o->transform().position();
        if (!onScreen(p) || !visible(*o)) continue;
        engine::Vec3 v = velocity(*o, p);
        engine::Vec3 aim = aimPoint(*o, girlPos) + v * LEAD;
        float aimAt = aimAngle(sunPos, aim);
        if (shielded && std::fabs(normalize(aimAt - girlAngle)) < GIRL_MARGIN) continue;
        float soon = urgency(p, v, girlPos);
        if (shielded && beyondHer(current, aimAt, girlAngle)) {
            // Only a creature nearly on her is worth crossing her for (the sun may be stopped
            // with the beam on her), and low on life she cannot take it at all.
            float life = lifeShare(*girl);
            if ((soon > CROSS_NEAR && life < CAREFUL_LIFE) || life < CROSS_LIFE) continue;
            soon += OTHER_SIDE;
        }
        // A boss that comes for her takes seconds of light to break and its landing costs her the
        // most: it is taken on a little before a creature of the swarm as near. One seen warping
        // about is left to the order of distance (its creatures are what comes for her).
        if (isBoss(*o) && !warpers_.count(o->id())) soon -= BOSS_LEAD;
        if (soon < best) {
            best = soon;
            angle = aimAt;
            found = true;
        }
    }
    lastPosition_.swap(nextPosition_);
    return found;
}

// Her life as her bar over her head shows it, 0..1.
float Autopilot::lifeShare(engine::GameObject& girl) {
    engine::GameObject* bar = girl.findChild("HpSlider");
    auto* slider = bar ? bar->getComponent<engine::Slider>() : nullptr;
    return slider ? slider->normalizedValue() : 1.0f;
}

// A creature seen leaping about faster than anything walks or flies has been broken and is
// thrown back; the light does nothing to it for a moment.
void Autopilot::watchTumbles() {
    float dt = engine_.time().deltaTime();
    double now = engine_.time().time();
    std::unordered_map<uint64_t, engine::Vec3> seen;
    std::unordered_map<uint64_t, double> standing;
    for (const auto& o : engine_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || o->tag() != "Enemy") continue;
        if (!visible(*o)) {
            warpers_.insert(o->id());  // shrunk out of sight: it warps
            continue;
        }
        engine::Vec3 p = o->transform().position();
        seen[o->id()] = p;
        auto last = lastSeen_.find(o->id());
        if (known_.insert(o->id()).second) noteDrop(p);
        if (last == lastSeen_.end() || dt <= 0) continue;
        float moved = (p - last->second).length();
        if (moved > MAX_SPEED * dt) tumbleUntil_[o->id()] = now + TUMBLE_TIME;
        if (moved < STILL_SPEED * dt) {
            auto since = standingSince_.find(o->id());
            standing[o->id()] = since == standingSince_.end() ? now : since->second;
        }
    }
    lastSeen_.swap(seen);
    standingSince_.swap(standing);
}

// A creature that appears beside a boss tumbling from its break was dropped by it: broken on
// her, that boss would leave it on her.
void Autopilot::noteDrop(engine::Vec3 at) {
    for (const auto& o : engine_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || o->tag() != "Enemy") continue;
        if (isBoss(*o) && droppedBy(at, o->transform().position(), tumbling(*o)))
            droppers_.insert(o->id());
    }
}

bool Autopilot::droppedBy(engine::Vec3 creature, engine::Vec3 boss, bool bossTumbling) {
    return bossTumbling && (creature - boss).length() < DROP_NEAR;
}

bool Autopilot::leavesDrops(const engine::GameObject& boss) const {
    return droppers_.count(boss.id()) > 0;
}

// A boss that stands on her waits there for her; one that lands and goes is left to go.
bool Autopilot::standing(const engine::GameObject& creature) const {
    auto since = standingSince_.find(creature.id());
    return since != standingSince_.end() && engine_.time().time() - since->second >= STAND_TIME;
}

bool Autopilot::tumbling(const engine::GameObject& creature) const {
    auto until = tumbleUntil_.find(creature.id());
    return until != tumbleUntil_.end() && engine_.time().time() < until->second;
}

// Shrunk to nothing while it warps, it cannot be seen.
bool Autopilot::visible(engine::GameObject& creature) {
    engine::Vec3 scale = creature.transform().lossyScale();
    return std::fabs(scale.x) >= MIN_SCALE && std::fabs(scale.y) >= MIN_SCALE;
}

// Bosses are the big ones.
bool Autopilot::isBoss(engine::GameObject& creature) {
    auto* collider = creature.getComponent<engine::Collider>();
    if (!collider || collider->shape().kind != engine::ColliderShape::Kind::Box) return false;
    engine::Vec3 scale = creature.transform().lossyScale();
    auto half = collider->shape().halfSize;
    return 4 * half.x * half.y * std::fabs(scale.x * scale.y) >= BOSS_AREA;
}

// A boss whose body overlaps hers.
engine::GameObject* Autopilot::bossOnHer(engine::Vec3 girlPos) const {
    for (const auto& o : engine_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || o->tag() != "Enemy") continue;
        if (!onScreen(o->transform().position()) || !visible(*o) || !isBoss(*o)) continue;
        // Broken on her, it would drop a creature on her that binds her at once.
        if (tumbling(*o) || !standing(*o) || leavesDrops(*o)) continue;
        auto* collider = o->getComponent<engine::Collider>();
        engine::Vec3 p = o->transform().position();
        auto half = collider->shape().halfSize;
        float dx = p.x + collider->shape().offset.x - girlPos.x;
        float dy = p.y + collider->shape().offset.y - girlPos.y;
        if (std::fabs(dx) < half.x + GIRL_HALF_WIDTH && std::fabs(dy) < half.y + GIRL_HALF_HEIGHT)
            return o.get();
    }
    return nullptr;
}

// Whether reaching `target` from where the beam points means passing over her.
bool Autopilot::beyondHer(float current, float target, float girlAngle) {
    float beam = normalize(current - girlAngle);
    float aim = normalize(target - girlAngle);
    return (beam > 0 && aim < 0) || (beam < 0 && aim > 0);
}

// Whether a turn brings the beam nearer her rather than away (a beam on her leaves her the
// short way).
bool Autopilot::towardHer(float current, float turn, float girlAngle) {
    return normalize(girlAngle - current) * turn > 0;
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
    if (!chooseTarget(sun->transform().position(), current, target)) {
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
        if (towardHer(current, turn, girlAngle) &&
            sweepsOver(current, turn, girlAngle, GIRL_MARGIN)) {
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
