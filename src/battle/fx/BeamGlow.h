#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

// A light's soft glow: a wide, faint copy of the beam that breathes a little around the alpha
// and width it starts with, so the light looks warm and alive. It carries no collider, so what
// the beam burns stays exactly the beam's business. Template fields: "period" (seconds per
// breath), "alphaSwing" and "widthSwing" (shares of the start values), "swingAxes" (how much of
// the swing goes to x and y: a beam breathes across, a round glow both ways), "phase" (0..1).
class BeamGlow : public engine::Behaviour {
  public:
    float period = 1.8f;
    float alphaSwing = 0.25f;
    float widthSwing = 0.06f;
    engine::Vec2 swingAxes{1, 0};
    float phase = 0.0f;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void update() override;

  private:
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Vec3 baseScale_{1, 1, 1};
    float baseAlpha_ = 1.0f;
};
