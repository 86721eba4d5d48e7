#pragma once

#include <string>

#include "engine/Component.h"

class Enemy;

// The pop of a creature's end: on the frame its Enemy becomes Dead, makes one burst object
// ("burst", a template path) where it died, scaled by "size" (paths and particles) for bigger
// creatures. Only watches the enemy; the burst is a picture and takes no part in the fight.
class DeathPop : public engine::Behaviour {
  public:
    std::string burst = "Prefab/Effect/DeathBurst";
    float size = 1.0f;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;

  private:
    void pop();

    Enemy* enemy_ = nullptr;
    bool popped_ = false;
};
