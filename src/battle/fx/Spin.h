#pragma once

#include "engine/Component.h"

// Turns its object steadily about the screen axis, for pickups in flight. Only the rotation is
// touched, so tweens that move and shrink the object keep working. Template field "speed":
// degrees per second, counter-clockwise (negative turns clockwise).
class Spin : public engine::Behaviour {
  public:
    float speed = 90.0f;

    void readFields(const engine::FieldReader& r) override;
    void update() override;
};
