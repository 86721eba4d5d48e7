#pragma once

#include "engine/Component.h"

namespace engine {
class Camera;
}

// Keeps the whole design width in view on screens narrower than 1136 x 640: the main camera's
// size grows by the ratio of the two aspects, once, when this wakes. Wider screens keep it.
class CameraAspectFit : public engine::Behaviour {
  public:
    bool once = true;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    // The fit for a screen of this aspect (width / height).
    static void fit(engine::Camera& camera, float screenAspect);

  private:
    engine::Camera* camera_ = nullptr;
};
