#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/CountTimer.h"

namespace engine {
class GameObject;
class SpriteRenderer;
namespace tween {
class Sequence;
}
}  // namespace engine

class Sun;

// A light the sun carries: the beam (whose collider reports to the sun) and the lace
// around the sun whose fading shows how long a time-limited light has left (blinking through its
// last seconds; slower and softer with flashing reduced).
class SunLight : public engine::Behaviour {
  public:
    engine::GameObject* laceObject = nullptr;
    engine::GameObject* lightObject = nullptr;
    engine::SpriteRenderer* spLaceRenderer = nullptr;
    float speed = 2;
    int attack = 1;
    int time = 0;
    bool updateFlg = true;
    engine::CountTimer ctLimit;
    engine::CountTimer ctFlash{0.1f};
    bool flash = false;
    Sun* sun = nullptr;
    bool stopFlg = true;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;

    void init();
    void destroyLight() { destroyLightExe(); }
    void drawLaceScale();

    virtual void startExe() {}
    virtual void updateExe() {}
    virtual void updateStopExe() {}
    virtual void destroyLightExe() {}

  protected:
    // A sequence of the scene's tween manager that dies with this light.
    std::shared_ptr<engine::tween::Sequence> newSequence();

  private:
    void expire();

    bool reduced_ = false;
};
