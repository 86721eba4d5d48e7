#pragma once

#include "enemies/Enemy.h"

// Stand-in behaviour for the kinds whose own fight is still to be built: it turns to face the
// middle and walks straight at the girl, stopping just short of her on its own side.
class EnemyPlaceholder : public Enemy {
  public:
    static constexpr float WALK_SPEED = 2.5f;  // units per second
    static constexpr float MIN_WALK_SECONDS = 1.0f;
    static constexpr float STOP_SHORT = 0.6f;

    void move() override;
};
