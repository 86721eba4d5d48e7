/*
 * Drives the contact world from the engine's frame hook and routes its reports to listeners. Each
 * collider's index in entries_ is the 64-bit data given to the world, and contactStay and
 * contactExit turn it back into a collider. Every step copies poses in, steps the world, then
 * frees removed entries; freeing them earlier would lose the exits still to be told.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"

namespace engine {

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {
    world_.setSink(this);
}

// Surviving colliders lose their pointer and id, so they cannot call back into a system that is
// gone.
PhysicsSystem::~PhysicsSystem() {
    for (auto& e : entries_) {
        if (e.collider) {
            e.collider->system_ = nullptr;
            e.collider->id_ = {};
        }
    }
    // Another system may have registered itself since, and its registration must stay.
    if (engine_.services().find<PhysicsSystem>() == this)
        engine_.services().set<PhysicsSystem>(nullptr);
    if (engine_.hooks().physics) engine_.hooks().physics = nullptr;
}

void PhysicsSystem::install() {
    engine_.services().set<PhysicsSystem>(this);
    engine_.hooks().physics = [this](Engine&) { frame(); };
}

// May run no step at all on a short frame; the stepper keeps that time for a later one.
void PhysicsSystem::frame() {
    stepsLastFrame_ = stepper_.advance(engine_.time().deltaTime());
    for (int i = 0; i < stepsLastFrame_; ++i) stepOnce();
}

void PhysicsSystem::stepOnce() {
    syncPoses();
    world_.step(FixedStepper::FIXED_STEP);
    releaseRemoved();
}

void PhysicsSystem::add(Collider* c) {
    uint64_t slot;
    if (!freeEntries_.empty()) {
        slot = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        slot = entries_.size();
        entries_.push_back({});
    }
    // The collider must already be owned by a shared_ptr, or shared_from_this throws.
    auto self = std::static_pointer_cast<Collider>(c->shared_from_this());
    entries_[slot] = {self, false};
    c->id_ = world_.addCollider(c->shape(), slot, categories_.filterOf(c->category_, c->touches_));
    c->system_ = this;
}

// Clearing the id makes a repeated call return early. The entry keeps its pointer and index until
// releaseRemoved, so the pending exit still finds this collider and no new one takes its place.
void PhysicsSystem::remove(Collider* c) {
    if (!c->id_.valid()) return;
    world_.removeCollider(c->id_);
    for (auto& e : entries_) {
        if (e.collider.get() == c) e.removed = true;
    }
    c->id_ = {};
}

void PhysicsSystem::releaseRemoved() {
    for (uint64_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) {
            entries_[i] = {};
            freeEntries_.push_back(i);
        }
    }
}

void PhysicsSystem::syncPoses() {
    for (auto& e : entries_) {
        Collider* c = e.collider.get();
        if (!c || e.removed || !c->gameObject()) continue;
        GameObject* o = c->gameObject();
        // A destroyed or inactive object's collider is switched off before the step, so its exits
        // go out in that step. Its pose is left alone until it is on again, when it is refreshed
        // before colliding.
        bool on = c->enabled() && o->activeInHierarchy() && !o->isDestroyed();
        world_.setEnabled(c->id_, on);
        if (!on) continue;
        const Transform& t = o->transform();
        Vec3 p = t.position();
        Vec3 s = t.lossyScale();
        world_.setPose(c->id_, {p.x, p.y}, t.rotation());
        world_.setScale(c->id_, {s.x, s.y});
    }
}

Collider* PhysicsSystem::colliderOf(uint64_t data) const {
    return data < entries_.size() ? entries_[data].collider.get() : nullptr;
}

void PhysicsSystem::contactStay(ColliderId, uint64_t selfData, ColliderId, uint64_t otherData) {
    Collider* self = colliderOf(selfData);
    Collider* other = colliderOf(otherData);
    if (!self || !other || !self->gameObject() || self->gameObject()->isDestroyed()) return;
    for (ContactListener* l : self->listeners()) l->onContactStay(*self, *other);
}

// Unlike a stay, an exit is also told to a destroyed object, as long as the collider still has
// one.
void PhysicsSystem::contactExit(ColliderId, uint64_t selfData, ColliderId, uint64_t otherData) {
    Collider* self = colliderOf(selfData);
    Collider* other = colliderOf(otherData);
    if (!self || !other || !self->gameObject()) return;
    for (ContactListener* l : self->listeners()) l->onContactExit(*self, *other);
}

}  // namespace engine
