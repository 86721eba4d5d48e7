#pragma once

#include "enemies/Enemy.h"

// A fat bat: the bat's flight in many small, slow hops; it carries the girl off sideways.
class EnemyBatfat : public Enemy {
  public:
    void move() override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;
};
