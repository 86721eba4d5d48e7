#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class ParticleSystem;
}

// Lets the ParticleSystem on its object emit only while the object moves faster than
// "minSpeed" (world units per second), so a flying pickup leaves sparkles and a resting one
// none. Particle sizes follow the object's scale, so the trail shrinks with a pickup that is
// drawn into the sun. Use a world-space particle system so the sparkles stay where they fell.
class MotionTrail : public engine::Behaviour {
  public:
    float minSpeed = 0.5f;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void update() override;

  private:
    engine::ParticleSystem* particles_ = nullptr;
    engine::Vec3 last_{};
    float startSize_ = 0, endSize_ = 0;
};
