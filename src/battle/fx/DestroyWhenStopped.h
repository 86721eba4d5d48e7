#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

// For one-shot effects: destroys its object once every ParticleSystem on it and its children has
// stopped (no emitting, no particle left), or after "maxSeconds" of scaled time at the latest,
// so a misconfigured looping effect cannot linger for the rest of the scene.
class DestroyWhenStopped : public engine::Behaviour {
  public:
    float maxSeconds = 3.0f;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;

  private:
    void collect(engine::GameObject& obj);
    bool allStopped() const;

    std::vector<engine::ParticleSystem*> systems_;
    float age_ = 0;
    bool done_ = false;
};
