#pragma once

#include <string>

#include "data/EventEnemy.h"

// Payload of a trigger event: a scripted set-piece by name.
struct EventTrigger {
    std::string triggerId;
    // Not None: the trigger holds until the field is empty of every enemy (any kind).
    EventEnemy::EnemyId deleteEnemyId = EventEnemy::EnemyId::None;

    template <class V>
    void visit(V& v) {
        v("triggerId", triggerId);
        v("deleteEnemyId", deleteEnemyId);
    }

    bool waitsForEmptyField() const { return deleteEnemyId != EventEnemy::EnemyId::None; }
};
