#pragma once

#include "enemies/EnemyPlaceholder.h"
#include "engine/FieldReader.h"
#include "engine/Math.h"

// A meteor the Moon throws at a point (dest): for now it walks at the girl like every kind still
// waiting for its own fight.
class EnemyMeteo : public EnemyPlaceholder {
  public:
    engine::Vec3 dest;

    void readFields(const engine::FieldReader& r) override {
        EnemyPlaceholder::readFields(r);
        r.read("dest", dest);
    }
};
