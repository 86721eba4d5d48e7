/*
 * Registers the sun, its lights, the light bullet and the girl, so that the registry knows each of
 * them by name.
 */
#include "battle/BattleRegistry_SunGirl.h"

#include "battle/Girl.h"
#include "battle/LightBullet.h"
#include "battle/Sun.h"
#include "battle/SunLight.h"
#include "battle/SunLight3way.h"
#include "battle/SunLightFlare.h"
#include "battle/SunLightSignal.h"
#include "engine/ComponentRegistry.h"

void registerSunAndGirl(engine::ComponentRegistry& registry) {
    // The string is the key, independent of the C++ name, so renaming a class does not change it.
    registry.add<Sun>("Sun");
    registry.add<SunLight>("SunLight");
    registry.add<SunLight3way>("SunLight3way");
    registry.add<SunLightFlare>("SunLightFlare");
    registry.add<SunLightSignal>("SunLightSignal");
    registry.add<LightBullet>("LightBullet");
    registry.add<Girl>("Girl");
}
