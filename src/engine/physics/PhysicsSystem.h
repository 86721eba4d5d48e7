#pragma once

#include <memory>
#include <vector>

#include "engine/physics/CollisionCategories.h"
#include "engine/physics/ContactSink.h"
#include "engine/physics/ContactWorld.h"
#include "engine/physics/FixedStepper.h"

namespace engine {

class Collider;
class Engine;

// Runs the contact world between frames at a fixed scaled step and hands its reports to
// the colliders' listeners. A collider that goes away is kept until its exits are told.
class PhysicsSystem : public ContactSink {
  public:
    explicit PhysicsSystem(Engine& engine);
    // Colliders that outlive the system forget it.
    ~PhysicsSystem() override;

    // Sets the engine's physics hook and registers itself as a service.
    void install();
    // The frame's physics: as many fixed steps as the scaled delta asks for.
    void frame();
    void stepOnce();
    int stepsLastFrame() const { return stepsLastFrame_; }

    void add(Collider* c);
    void remove(Collider* c);
    ContactWorld& world() { return world_; }
    // The names colliders give their category and touches by; define them before any
    // collider wakes.
    CollisionCategories& categories() { return categories_; }

    void contactStay(ColliderId self, uint64_t selfData, ColliderId other,
                     uint64_t otherData) override;
    void contactExit(ColliderId self, uint64_t selfData, ColliderId other,
                     uint64_t otherData) override;

  private:
    struct Entry {
        std::shared_ptr<Collider> collider;  // held while the world still knows it
        bool removed = false;
    };
    void syncPoses();
    void releaseRemoved();
    Collider* colliderOf(uint64_t data) const;

    Engine& engine_;
    ContactWorld world_;
    CollisionCategories categories_;
    FixedStepper stepper_;
    std::vector<Entry> entries_;
    std::vector<uint64_t> freeEntries_;
    int stepsLastFrame_ = 0;
};

}  // namespace engine
