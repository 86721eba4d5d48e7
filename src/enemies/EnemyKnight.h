#pragma once

#include "enemies/Enemy.h"

// A knight: marches at the girl and drags her off along the ground it stands on.
class EnemyKnight : public Enemy {
  public:
    void move() override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;
};
