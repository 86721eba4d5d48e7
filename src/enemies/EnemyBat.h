#pragma once

#include "enemies/Enemy.h"

// A bat: hops through the air straight at the girl.
class EnemyBat : public Enemy {
  public:
    void move() override;
};
