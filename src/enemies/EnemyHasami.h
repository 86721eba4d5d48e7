#pragma once

#include "enemies/Enemy.h"

// The witch's scissors: they shoot along their own axis (their creator turns them first), snap
// at the sun and draw back to where they started, ten times over, then go. Only live scissors cut.
class EnemyHasami : public Enemy {
  public:
    static constexpr int CYCLES = 10;
    static constexpr float SUN_CUT_SECONDS = 3.0f;

    void move() override;

    // One offset along the scissors' own axis (turned by the root's angle).
    engine::Vec3 alongAxis(float distance) const;
    // The cutting step: hurts the sun only while the scissors are alive.
    void cutSun();

  private:
    void appendCycle(engine::tween::Sequence& seq);
};
