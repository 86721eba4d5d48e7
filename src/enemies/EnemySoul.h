#pragma once

#include "enemies/EnemyPlaceholder.h"
#include "engine/FieldReader.h"

// A soul (the blue one a zombie leaves, or the witch's red one that attacks): for now it walks at
// the girl like every kind still waiting for its own fight.
class EnemySoul : public EnemyPlaceholder {
  public:
    bool attack = false;
    int moveCnt = 0;

    void readFields(const engine::FieldReader& r) override {
        EnemyPlaceholder::readFields(r);
        r.read("attack", attack);
    }
};
