#pragma once

#include "enemies/Enemy.h"

// One of the wolf's pack: trots in along the girl's line from its own edge and pounces on her.
// A break throws it spinning off the side it was on, and it comes back from there.
class EnemyDog : public Enemy {
  public:
    static constexpr float POUNCE_SECONDS = 1.5f;
    static constexpr float HARD_POUNCE_SECONDS = 1.3f;

    void move() override;
    void actionCancelCustom(engine::tween::Sequence& seq) override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;
};
