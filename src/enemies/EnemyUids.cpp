/*
 * Keeps one counter in the engine's services, created on first use, and raises it before returning
 * it.
 */
#include "enemies/EnemyUids.h"

#include "engine/Engine.h"

int EnemyUids::next(engine::Engine& engine) {
    auto* uids = engine.services().find<EnemyUids>();
    if (!uids) {
        engine::GameObject* holder = engine.createObject("EnemyUids");
        engine.dontDestroyOnLoad(holder);
        uids = holder->addComponent<EnemyUids>();
        engine.services().set<EnemyUids>(uids);
    }
    return ++uids->last_;
}

void EnemyUids::onDestroy() {
    // Only the registered instance clears the entry.
    if (engine().services().find<EnemyUids>() == this) engine().services().set<EnemyUids>(nullptr);
}
