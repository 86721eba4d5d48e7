#pragma once

#include "enemies/Enemy.h"
#include "engine/FieldReader.h"

// A soul. The red one the witch sends (attack) rises and flies at the girl; the pale one a
// zombie leaves rises and wanders, first high above her, later anywhere, and never stops.
class EnemySoul : public Enemy {
  public:
    static constexpr float ATTACK_DANGER_SECONDS = 3.0f;
    static constexpr int HIGH_WANDERS = 4;

    bool attack = false;
    int moveCnt = 0;

    void readFields(const engine::FieldReader& r) override {
        Enemy::readFields(r);
        r.read("attack", attack);
    }
    void move() override;

    // The next wandering target (x, then y), drawn by the count of wanders so far.
    engine::Vec3 wanderTarget();
    void wander();
};
