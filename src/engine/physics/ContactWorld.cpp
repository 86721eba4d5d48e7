#include "engine/physics/ContactWorld.h"

#include <string>

#include <box2d/box2d.h>
#include "engine/device/Log.h"

#include <cmath>
#include <utility>

#include "engine/physics/ColliderGeometry.h"

namespace engine {

namespace {

// The solver never runs (see step), so its iteration counts only have to be valid.
constexpr int32 VELOCITY_ITERATIONS = 1;
constexpr int32 POSITION_ITERATIONS = 1;

uint32_t slotIndexOf(b2Fixture* fixture) {
    return static_cast<uint32_t>(fixture->GetUserData().pointer);
}

}  // namespace

// Box2D reports here while it steps: only bookkeeping, never a change to the physics.
class ContactWorld::Listener : public b2ContactListener {
  public:
    explicit Listener(ContactWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override {
        world_.onBegin(slotIndexOf(contact->GetFixtureA()), slotIndexOf(contact->GetFixtureB()));
    }
    void EndContact(b2Contact* contact) override {
        world_.onEnd(slotIndexOf(contact->GetFixtureA()), slotIndexOf(contact->GetFixtureB()));
    }

  private:
    ContactWorld& world_;
};

ContactWorld::ContactWorld()
    : listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world_->SetContactListener(listener_.get());
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(false);
}

ContactWorld::~ContactWorld() = default;

ContactWorld::Slot* ContactWorld::slotOf(ColliderId id) {
    return const_cast<Slot*>(std::as_const(*this).slotOf(id));
}

const ContactWorld::Slot* ContactWorld::slotOf(ColliderId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

ColliderId ContactWorld::addCollider(const ColliderShape& shape, uint64_t userData,
                                     CollisionFilter filter) {
    if (ColliderGeometry(shape, {1, 1}).empty()) {
        Log::line("ContactWorld: collider shape without area (data " + std::to_string(userData) +
                  ") will never touch anything");
    }
    uint32_t index;
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.live = true;
    slot.shape = shape;
    slot.filter = filter;
    slot.userData = userData;
    ++liveCount_;
    return idOf(index);
}

void ContactWorld::removeCollider(ColliderId id) {
    Slot* slot = slotOf(id);
    if (!slot) return;
    slot->live = false;
    --liveCount_;
    pairs_.endAllOf(id);
    removed_.push_back(id.index);
}

void ContactWorld::setPose(ColliderId id, Vec2 worldPos, float angleDeg) {
    Slot* slot = slotOf(id);
    if (!slot) return;
    if (!std::isfinite(worldPos.x) || !std::isfinite(worldPos.y) || !std::isfinite(angleDeg)) {
        Log::line("ContactWorld: ignoring a pose that is not a number");
        return;
    }
    if (slot->position == worldPos && slot->angleDeg == angleDeg) return;
    slot->position = worldPos;
    slot->angleDeg = angleDeg;
    slot->poseDirty = true;
}

void ContactWorld::setScale(ColliderId id, Vec2 scale) {
    Slot* slot = slotOf(id);
    if (!slot || slot->scale == scale) return;
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y)) {
        Log::line("ContactWorld: ignoring a scale that is not a number");
        return;
    }
    slot->scale = scale;
    slot->shapeDirty = true;
}

void ContactWorld::setEnabled(ColliderId id, bool enabled) {
    Slot* slot = slotOf(id);
    if (!slot || slot->enabled == enabled) return;
    slot->enabled = enabled;
    if (!enabled) {
        slot->contactsReset = true;
        pairs_.endAllOf(id);
    }
}

bool ContactWorld::isEnabled(ColliderId id) const {
    const Slot* slot = slotOf(id);
    return slot && slot->enabled;
}

void ContactWorld::step(float /*dt*/) {
    if (dispatching_) {
        Log::line("ContactWorld: step from inside a contact callback ignored");
        return;
    }
    applyChanges();
    // Bodies move by pose alone, never by velocity, so Box2D gets a zero time step: it still
    // finds and tests contacts but skips the solver, which would integrate and re-sync every
    // body for nothing (about a third of the step's cost).
    world_->Step(0, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    dispatch();
}

void ContactWorld::onBegin(uint32_t indexA, uint32_t indexB) {
    const Slot& a = slots_[indexA];
    const Slot& b = slots_[indexB];
    if (!a.live || !a.enabled || !b.live || !b.enabled) return;
    pairs_.begin(idOf(indexA), a.userData, idOf(indexB), b.userData);
}

void ContactWorld::onEnd(uint32_t indexA, uint32_t indexB) {
    pairs_.end(idOf(indexA), idOf(indexB));
}

// Destroying bodies and fixtures makes Box2D report ends; the overlaps they belonged to were
// already ended by the world, and the pair set ignores ends of pairs it no longer holds.
void ContactWorld::applyChanges() {
    for (uint32_t index : removed_) {
        Slot& slot = slots_[index];
        if (slot.body) world_->DestroyBody(slot.body);
        releaseSlot(index);
    }
    removed_.clear();
    for (uint32_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].live) applyChange(index);
    }
}

void ContactWorld::applyChange(uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.body) {
        createBody(index);
    } else {
        if (slot.shapeDirty) {
            if (reshapeFixtures(index)) {
                slot.poseDirty = true;  // the transform re-fits the proxies to the new shapes
            } else {
                rebuildFixtures(index);
            }
        }
        if (slot.contactsReset && slot.bodyEnabled) {
            slot.body->SetEnabled(false);
            slot.bodyEnabled = false;
        }
        if (slot.enabled && !slot.bodyEnabled) {
            slot.body->SetEnabled(true);
            slot.bodyEnabled = true;
            slot.poseDirty = true;  // the transform tells Box2D to look for contacts this step
        }
        if (slot.poseDirty) {
            slot.body->SetTransform({slot.position.x, slot.position.y}, slot.angleDeg * DEG_TO_RAD);
        }
    }
    slot.poseDirty = slot.shapeDirty = slot.contactsReset = false;
}

// Dynamic, awake and weightless: Box2D only reports contacts of dynamic bodies, and a sleeping
// body would neither start nor end one.
void ContactWorld::createBody(uint32_t index) {
    Slot& slot = slots_[index];
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(slot.position.x, slot.position.y);
    def.angle = slot.angleDeg * DEG_TO_RAD;
    def.gravityScale = 0;
    def.allowSleep = false;
    def.awake = true;
    def.enabled = slot.enabled;
    def.userData.pointer = index;
    slot.body = world_->CreateBody(&def);
    slot.bodyEnabled = slot.enabled;
    rebuildFixtures(index);
}

void ContactWorld::rebuildFixtures(uint32_t index) {
    Slot& slot = slots_[index];
    while (b2Fixture* fixture = slot.body->GetFixtureList()) slot.body->DestroyFixture(fixture);
    const ColliderGeometry geometry(slot.shape, slot.scale);
    b2FixtureDef def;
    def.isSensor = true;
    def.density = 0;
    def.userData.pointer = index;
    def.filter.categoryBits = slot.filter.category;
    def.filter.maskBits = slot.filter.mask;
    for (const b2CircleShape& circle : geometry.circles()) {
        def.shape = &circle;
        slot.body->CreateFixture(&def);
    }
    for (const b2PolygonShape& polygon : geometry.polygons()) {
        def.shape = &polygon;
        slot.body->CreateFixture(&def);
    }
}

// A new scale that keeps the number and kinds of pieces changes the shapes in place, sparing
// Box2D the destroy and re-create of fixtures, proxies and contacts (a growing bullet scales
// every step). Sensors test the shapes themselves each step, so the overlaps come out the same.
bool ContactWorld::reshapeFixtures(uint32_t index) {
    Slot& slot = slots_[index];
    const ColliderGeometry geometry(slot.shape, slot.scale);
    const size_t circles = geometry.circles().size();
    const size_t pieces = circles + geometry.polygons().size();
    size_t count = 0;
    for (b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) ++count;
    if (count != pieces) return false;
    // Box2D lists the newest fixture first; rebuildFixtures makes circles, then polygons.
    size_t piece = pieces;
    for (b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape::Type kind = --piece < circles ? b2Shape::e_circle : b2Shape::e_polygon;
        if (f->GetType() != kind) return false;
    }
    piece = pieces;
    for (b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) {
        if (--piece < circles) {
            *static_cast<b2CircleShape*>(f->GetShape()) = geometry.circles()[piece];
        } else {
            *static_cast<b2PolygonShape*>(f->GetShape()) = geometry.polygons()[piece - circles];
        }
    }
    return true;
}

void ContactWorld::releaseSlot(uint32_t index) {
    Slot& slot = slots_[index];
    const uint32_t generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot = Slot{};
    slot.generation = generation;
    freeSlots_.push_back(index);
}

void ContactWorld::dispatch() {
    dispatching_ = true;
    pairs_.endParted();
    dispatchExits();
    const uint64_t forcedEnds = pairs_.forcedEnds();
    auto ended = [&](const ContactPair& p) {
        return pairs_.forcedEnds() != forcedEnds && !pairs_.contains(p.a, p.b);
    };
    for (const ContactPair& p : pairs_.snapshotStays()) {
        if (!sink_) break;
        if (ended(p)) continue;
        sink_->contactStay(p.a, p.dataA, p.b, p.dataB);
        if (ended(p)) continue;
        sink_->contactStay(p.b, p.dataB, p.a, p.dataA);
    }
    dispatchExits();
    dispatching_ = false;
}

// An exit goes to both sides even when one of them is already gone: it is the last word
// either side hears about the other.
void ContactWorld::dispatchExits() {
    ContactPair p;
    while (pairs_.popExit(p)) {
        if (!sink_) continue;
        sink_->contactExit(p.a, p.dataA, p.b, p.dataB);
        sink_->contactExit(p.b, p.dataB, p.a, p.dataA);
    }
}

}  // namespace engine
