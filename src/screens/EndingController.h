/*
 * Declares a controller that drives scene objects along one timed sequence and then loads the next
 * scene. The objects come from readFields, and the private build methods each add a stretch of the
 * sequence.
 */
#pragma once

#include <memory>

#include "engine/Component.h"

namespace engine {
class GameObject;
namespace tween {
class Sequence;
}
}  // namespace engine
class SunLight;

// Morning: the moon rolls away, the Sun comes back, the two children greet it hand in hand.
class EndingController : public engine::Behaviour {
  public:
    // Seconds until goFinish; the last camera move runs from 47.4 to 52.4 s, which leaves 3 s of
    // rest.
    static constexpr float LENGTH = 55.4f;
    static constexpr float FINISH_FADE = 2.0f;
    static constexpr float CHAPTER_FADE = 1.0f;

    engine::GameObject* camera = nullptr;
    engine::GameObject* moon = nullptr;
    engine::GameObject* sun = nullptr;
    engine::GameObject* sunFace = nullptr;
    SunLight* sunLight = nullptr;
    engine::GameObject* girl = nullptr;
    engine::GameObject* boy = nullptr;
    // Height at which the camera starts and the Sun comes to rest.
    int sunY = 15;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goFinish();
    void goChapter();

  private:
    using SequencePtr = std::shared_ptr<engine::tween::Sequence>;

    bool complete() const;
    void buildSunReturn(engine::tween::Sequence& seq);
    void buildChildren(engine::tween::Sequence& seq);
    void buildGreeting(engine::tween::Sequence& seq);
    void buildHands(engine::tween::Sequence& seq, bool hard);
    void show(engine::tween::Sequence& seq, float at, engine::GameObject* holder, const char* name);
    void pauseAt(engine::tween::Sequence& seq, float at, const SequencePtr& hopping);

    // Kept so that the main sequence can pause the endless hops.
    SequencePtr girlHop_;
    SequencePtr boyHop_;
};
