/*
 * Binds each behaviour class to the type name that templates use for it, so that the registry can
 * build the component from that name.
 */
#include "enemies/EnemyKindRegistry.h"

#include "enemies/EnemyAkuma.h"
#include "enemies/EnemyAutomata.h"
#include "enemies/EnemyBat.h"
#include "enemies/EnemyBatfat.h"
#include "enemies/EnemyButler.h"
#include "enemies/EnemyCabocha.h"
#include "enemies/EnemyDog.h"
#include "enemies/EnemyFather.h"
#include "enemies/EnemyGear.h"
#include "enemies/EnemyHasami.h"
#include "enemies/EnemyKnight.h"
#include "enemies/EnemyLifeBar.h"
#include "enemies/EnemyMajo.h"
#include "enemies/EnemyMeteo.h"
#include "enemies/EnemyMoon.h"
#include "enemies/EnemyMouse.h"
#include "enemies/EnemySnake.h"
#include "enemies/EnemySoul.h"
#include "enemies/EnemyStar.h"
#include "enemies/EnemyWalfBoss.h"
#include "enemies/EnemyZombie.h"
#include "engine/ComponentRegistry.h"

// The strings are the contract with the templates: renaming a class here must leave its string
// alone unless the templates change too. EnemyMajo and EnemyMeteo are bound to the
// placeholder-based classes of those names, while EnemyKinds::registerComponents binds the same
// two strings to EnemyWitch and EnemyMeteor, so the function a world calls decides which behaviour
// it gets.
void registerEnemyKinds(engine::ComponentRegistry& registry) {
    registry.add<EnemyAkuma>("EnemyAkuma");
    registry.add<EnemyBat>("EnemyBat");
    registry.add<EnemyButler>("EnemyButler");
    registry.add<EnemyBatfat>("EnemyBatfat");
    registry.add<EnemyMouse>("EnemyMouse");
    registry.add<EnemyFather>("EnemyFather");
    registry.add<EnemyWalfBoss>("EnemyWalfBoss");
    registry.add<EnemyDog>("EnemyDog");
    registry.add<EnemySnake>("EnemySnake");
    registry.add<EnemyAutomata>("EnemyAutomata");
    registry.add<EnemyKnight>("EnemyKnight");
    registry.add<EnemyGear>("EnemyGear");
    registry.add<EnemyMajo>("EnemyMajo");
    registry.add<EnemyHasami>("EnemyHasami");
    registry.add<EnemyZombie>("EnemyZombie");
    registry.add<EnemySoul>("EnemySoul");
    registry.add<EnemyMoon>("EnemyMoon");
    registry.add<EnemyStar>("EnemyStar");
    registry.add<EnemyMeteo>("EnemyMeteo");
    registry.add<EnemyCabocha>("EnemyCabocha");
    registry.add<EnemyLifeBar>("EnemyLifeBar");
}
