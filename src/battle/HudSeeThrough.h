#pragma once

#include "engine/Component.h"

namespace engine {
class Graphic;
}  // namespace engine

class MainController;

// A HUD button a creature can fly in behind (the corners, where bats come in): while any
// creature's picture is under the button, the button fades to a faint outline so the creature
// and its life bar show through; it comes back when they have gone. It stays pressable.
// Template fields: "mainController" (whose enemy layer and camera it watches), "graphic" (what
// fades; the object's own graphic when not named).
class HudSeeThrough : public engine::Behaviour {
  public:
    static constexpr float SEE_THROUGH_ALPHA = 0.35f;

    MainController* mainController = nullptr;
    engine::Graphic* graphic = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;

    // Whether a creature's picture is under the button now.
    bool creatureBehind() const;

  private:
    float alpha_ = 1;
};
