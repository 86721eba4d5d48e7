#pragma once

#include "enemies/Enemy.h"
#include "engine/FieldReader.h"
#include "engine/Math.h"

// A meteor the Moon throws at a point (dest, set by its creator): it tumbles there for ten
// seconds and dies on arrival like a creature the light killed, drop and all.
class EnemyMeteor : public Enemy {
  public:
    static constexpr int LANDING_DAMAGE = 9999;

    engine::Vec3 dest;

    void readFields(const engine::FieldReader& r) override {
        Enemy::readFields(r);
        r.read("dest", dest);
    }
    void move() override;
};
