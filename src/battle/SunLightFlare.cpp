/*
 * Fires a ring of bullets measured from the sun's current rotation whenever the shot timer is due,
 * without asking whether the sun may turn.
 */
#include "battle/SunLightFlare.h"

#include "battle/LightBullet.h"
#include "battle/Sun.h"
#include "engine/Engine.h"

namespace {
constexpr float SHOT_PERIOD = 0.5f;
constexpr float RING_STEP_DEGREES = 22.5f;
constexpr float FLIGHT_SECONDS = 2.5f;
constexpr float END_SCALE = 2.5f;
}  // namespace

void SunLightFlare::startExe() {
    ctBallet = engine::CountTimer(SHOT_PERIOD);
}

void SunLightFlare::updateExe() {
    if (shotDue()) makeRing();
}

void SunLightFlare::makeRing() {
    if (!sun) return;
    float base = sun->transform().rotation();
    for (int i = 1; i <= RING_BULLETS; ++i) {
        // Counting from 1 gives offsets of 22.5 to 337.5 degrees; an offset of 0 would fire along
        // the beam.
        float angle = static_cast<float>(i) * RING_STEP_DEGREES + base;
        LightBullet::fire(engine(), ballet, *sun, angle, FLIGHT_SECONDS, {END_SCALE, END_SCALE, 2});
    }
}
