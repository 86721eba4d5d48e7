#pragma once

#include "enemies/Enemy.h"

// The pumpkin: stands where it was put; otherwise an ordinary enemy.
class EnemyCabocha : public Enemy {
  public:
    void move() override {}
};
