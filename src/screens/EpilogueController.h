#pragma once

#include <memory>

#include "engine/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
namespace tween {
class Sequence;
}
}  // namespace engine
class EpilogueMusic;
class GameState;
class SunLight;

// The story's end: the boy still sleeps, the Sun spends its light to wake him, and his music
// starts. The controller's object and the music outlive the scene until the finish card.
class EpilogueController : public engine::Behaviour {
  public:
    static constexpr float LENGTH = 41.2f;
    static constexpr float ROLL_FADE = 1.0f;

    engine::GameObject* sun = nullptr;
    engine::GameObject* sunFace = nullptr;
    engine::ParticleSystem* sunParticle = nullptr;
    engine::GameObject* girl = nullptr;
    engine::GameObject* boy = nullptr;
    SunLight* sunLight = nullptr;
    EpilogueMusic* soundSE = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goRoll();
    // Ends the kept music and the kept controller object.
    static void destroyAll(GameState& state);

  private:
    void keepAlive();
    bool complete() const;
    void buildStory(engine::tween::Sequence& seq);
    void buildSunRise(engine::tween::Sequence& seq);
    void buildLight(engine::tween::Sequence& seq);
    void buildWaking(engine::tween::Sequence& seq);
    void show(engine::tween::Sequence& seq, float at, engine::GameObject* holder, const char* name);
    void particle(bool on);
};
