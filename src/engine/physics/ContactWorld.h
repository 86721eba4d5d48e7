#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/ContactSink.h"

class b2Body;
class b2World;

namespace engine {

// Trigger colliders without gravity or response: each step moves every collider to the pose
// it was given and tells the sink which pairs overlap (every step, both ways) and which
// stopped (once, both ways). Knows nothing of what owns a collider beyond its 64-bit data.
//
// Changes made between steps or from inside sink callbacks reach the physics at the start of
// the next step. A removed or disabled collider's overlaps end at once: their exits are
// reported in the same dispatch when it happens inside one, else in the next step's dispatch.
class ContactWorld {
  public:
    ContactWorld();
    ~ContactWorld();
    ContactWorld(const ContactWorld&) = delete;
    ContactWorld& operator=(const ContactWorld&) = delete;

    void setSink(ContactSink* sink) { sink_ = sink; }

    ColliderId addCollider(const ColliderShape& shape, uint64_t userData,
                           CollisionFilter filter = {});
    void removeCollider(ColliderId id);
    bool contains(ColliderId id) const { return slotOf(id) != nullptr; }

    void setPose(ColliderId id, Vec2 worldPos, float angleDeg);
    // Scales the shape in its local space; a negative factor mirrors it.
    void setScale(ColliderId id, Vec2 scale);
    void setEnabled(ColliderId id, bool enabled);
    bool isEnabled(ColliderId id) const;

    // One fixed step of length dt. Overlaps depend on poses alone, not on the time passed.
    void step(float dt);

    size_t colliderCount() const { return liveCount_; }
    size_t overlapCount() const { return pairs_.overlapCount(); }

  private:
    class Listener;

    struct Slot {
        uint32_t generation = 1;
        bool live = false;
        bool enabled = true;
        bool bodyEnabled = true;
        bool poseDirty = false;
        bool shapeDirty = false;
        bool contactsReset = false;  // disabled since the last step: drop physics contacts
        ColliderShape shape;
        CollisionFilter filter;
        Vec2 scale{1, 1};
        Vec2 position;
        float angleDeg = 0;
        uint64_t userData = 0;
        b2Body* body = nullptr;
    };

    Slot* slotOf(ColliderId id);
    const Slot* slotOf(ColliderId id) const;
    ColliderId idOf(uint32_t index) const { return {index, slots_[index].generation}; }

    void onBegin(uint32_t indexA, uint32_t indexB);
    void onEnd(uint32_t indexA, uint32_t indexB);

    void applyChanges();
    void applyChange(uint32_t index);
    void createBody(uint32_t index);
    void rebuildFixtures(uint32_t index);
    bool reshapeFixtures(uint32_t index);
    void releaseSlot(uint32_t index);
    void dispatch();
    void dispatchExits();

    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    ContactSink* sink_ = nullptr;
    ContactPairs pairs_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> removed_;  // slots whose bodies go at the next step
    size_t liveCount_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine
