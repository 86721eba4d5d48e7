#pragma once

// A music cue record kept beside the events; no event refers to it yet.
struct EventSound {
    enum class SoundId : int {
        Stop = 0,
        Chapter01 = 1000,
        Boss01 = 2000,
        Boss02 = 3000,
        BossLast = 4000,
        EnemyDelete = 201000,
    };

    SoundId enemyId = SoundId::Stop;

    template <class V>
    void visit(V& v) {
        v("enemyId", enemyId);
    }
};
