#pragma once

#include "enemies/Enemy.h"

// A gear shaken loose from the automaton: it bounces down to the floor, rolls at the girl and
// keeps grinding there. Carrying her off, it rolls away to its own edge.
class EnemyGear : public Enemy {
  public:
    static constexpr float FLOOR_Y = -3.0f;
    static constexpr float ROLL_SECONDS = 3.0f;
    static constexpr float HARD_ROLL_SECONDS = 2.5f;
    static constexpr float HARD_CARRY_SPEED = 1.5f;

    void move() override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;

  private:
    void spin(engine::tween::Sequence& seq, float degrees, float seconds, bool linear, bool join);
};
