#pragma once

#include "enemies/Enemy.h"

// A mouse: runs in, pauses, dashes across the girl's line to the far edge, turns and runs again,
// back and forth until it dies.
class EnemyMouse : public Enemy {
  public:
    void move() override;
};
