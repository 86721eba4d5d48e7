#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/Math.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/ContactSink.h"
#include "engine/physics/SweepAndPrune.h"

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
    ContactWorld() = default;
    ~ContactWorld() = default;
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
    struct Slot {
        uint32_t generation = 1;
        bool live = false;
        bool enabled = true;
        bool built = false;  // geometry and transform made
        bool poseDirty = false;
        bool shapeDirty = false;
        bool contactsReset = false;  // disabled since the last step: forget its touching pieces
        ColliderShape shape;
        CollisionFilter filter;
        Vec2 scale{1, 1};
        Vec2 position;
        float angleDeg = 0;
        uint64_t userData = 0;
        ColliderGeometry geometry;
        b2Transform transform;
    };

    Slot* slotOf(ColliderId id);
    const Slot* slotOf(ColliderId id) const;
    ColliderId idOf(uint32_t index) const { return {index, slots_[index].generation}; }

    void onBegin(uint32_t indexA, uint32_t indexB);
    void onEnd(uint32_t indexA, uint32_t indexB);

    void applyChanges();
    void applyChange(uint32_t index);
    void forgetTouching(uint32_t index);
    void releaseSlot(uint32_t index);
    void collide();
    void gatherBoxes();
    void reportChanges();
    void dispatch();
    void dispatchExits();

    ContactSink* sink_ = nullptr;
    SweepAndPrune broadphase_;
    // Touching pieces as sorted keys (see pieceKey): last step's, and this step's as found.
    std::vector<uint64_t> touching_;
    std::vector<uint64_t> found_;
    ContactPairs pairs_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> removed_;  // slots whose bodies go at the next step
    size_t liveCount_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine
