#pragma once

#include "enemies/Enemy.h"

// A zombie climbs out of the ground and shuffles at the girl one step at a time; when it dies
// it leaves its soul behind (three in hard mode).
class EnemyZombie : public Enemy {
  public:
    static constexpr int SOULS = 1;
    static constexpr int SOULS_HARD = 3;

    void move() override;
    void actionDeadCustom(engine::tween::Sequence& seq) override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;

    // Whole steps between it and the girl's real place, counted from where it stands now.
    int stepCount() const;
    // Replaces its movement with the walk at the girl.
    void walk();

  private:
    void leaveSouls();
};
