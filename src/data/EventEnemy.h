#pragma once

// Payload of an enemy event: which creature to create, where, and how.
struct EventEnemy {
    enum class EnemyId : int {
        None = 0,
        Akuma = 1,
        Bat = 2,
        Butler = 2000,
        Batfat = 2001,
        Mouse = 2002,
        Father = 3000,
        WolfBoss = 4000,
        Dog = 4001,
        Wolf = 4002,
        Snake = 4003,
        Automata = 5000,
        Knight = 5001,
        Gear = 5002,
        Majo = 6000,
        Hasami = 6001,
        Zombie = 6002,
        Soul = 6003,
        SoulRed = 6004,
        Moon = 7000,
        Star = 7001,
        Meteor = 7002,
    };

    EnemyId enemyId = EnemyId::None;
    bool move = true;
    int x = 0;
    int y = 0;
    float delayEnemy = 0;  // carried in the files, unused
    int hp = 0;            // > 0 replaces the template's life
    bool boss = false;
    bool hard = false;  // hard mode only

    template <class V>
    void visit(V& v) {
        v("enemyId", enemyId);
        v("move", move);
        v("x", x);
        v("y", y);
        v("delayEnemy", delayEnemy);
        v("hp", hp);
        v("boss", boss);
        v("hard", hard);
    }
};
