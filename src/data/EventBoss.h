#pragma once

// Payload of a boss gate: the timeline waits until the boss is below this share of its life.
struct EventBoss {
    int damagePer = 0;

    template <class V>
    void visit(V& v) {
        v("damagePer", damagePer);
    }
};
