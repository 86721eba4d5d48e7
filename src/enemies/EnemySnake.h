#pragma once

#include "enemies/Enemy.h"

// A snake: slides in from its edge in surges, each with a little pull back, and strikes the girl.
class EnemySnake : public Enemy {
  public:
    static constexpr float HARD_SPEED = 1.25f;

    void move() override;
};
