/*
 * Hands the component registry straight on to registerEnemyKinds().
 */
#include "enemies/EnemyRegistry.h"

#include "enemies/EnemyKindRegistry.h"
#include "engine/ComponentRegistry.h"

void registerEnemies(engine::ComponentRegistry& registry) {
    registerEnemyKinds(registry);
}
