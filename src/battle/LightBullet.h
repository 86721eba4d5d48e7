#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Engine;
}

class Sun;

// A shot of the 3-way or flare light: flies out from the sun, grows, and goes. Its contacts
// are the sun's, as if the beam itself had touched.
class LightBullet : public engine::Component, public engine::ContactListener {
  public:
    engine::Ref<Sun> sun;

    // Creates a shot from the template at the sun, aimed angleDeg from straight down, that
    // flies 20 units in flightSeconds while growing to endScale, then destroys itself.
    static LightBullet* fire(engine::Engine& engine, const std::string& templatePath, Sun& sun,
                             float angleDeg, float flightSeconds, engine::Vec3 endScale);

    void onContactStay(engine::Collider& self, engine::Collider& other) override;
    void onContactExit(engine::Collider& self, engine::Collider& other) override;
};
