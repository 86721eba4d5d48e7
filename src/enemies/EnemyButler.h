#pragma once

#include "enemies/Enemy.h"

// The butler: rises from below one side, calls a bat, crosses above, calls a bat or a fat bat, then
// swoops down on the girl along a curve. It never starts on the same side three times running
// (moveDireCnt keeps the balance of its starts).
class EnemyButler : public Enemy {
  public:
    static constexpr engine::Vec3 START_RIGHT{8, -10, 0};
    static constexpr engine::Vec3 START_LEFT{-8, -10, 0};

    int moveDireCnt = 0;

    void move() override;
    void actionCancelCustom(engine::tween::Sequence& seq) override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;

    // Draws the side of the next start and keeps the balance.
    engine::Vec3 chooseStart();

  private:
    void callBat(bool mayBeFat);
};
