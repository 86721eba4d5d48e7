#pragma once

#include "enemies/Enemy.h"

// A star the Moon scatters: it swells out of nothing with a turn, then spins straight at the
// girl.
class EnemyStar : public Enemy {
  public:
    static constexpr float HARD_SPEED = 1.3f;

    void move() override;
};
