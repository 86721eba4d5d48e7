/*
 * Fires a fan of three bullets from the sun's current rotation, a large one in the middle and a
 * small one 20 degrees to each side.
 */
#include "battle/SunLight3way.h"

#include "battle/LightBullet.h"
#include "battle/Sun.h"
#include "engine/Engine.h"

namespace {
constexpr float SHOT_PERIOD = 0.25f;
constexpr float FLIGHT_SECONDS = 1.5f;
}  // namespace

void SunLight3way::startExe() {
    ctBallet = engine::CountTimer(SHOT_PERIOD);
}

void SunLight3way::updateExe() {
    // Checked before shotDue, so the shot timer stands still while the sun may not turn.
    if (!sun || !sun->rotateEnable) return;
    if (!shotDue()) return;
    makeBullet(20, 0.5f);
    makeBullet(0, 1.3f);
    makeBullet(-20, 0.5f);
}

void SunLight3way::makeBullet(int rotate, float scale) {
    if (!sun) return;
    float angle = sun->transform().rotation() + static_cast<float>(rotate);
    LightBullet::fire(engine(), ballet, *sun, angle, FLIGHT_SECONDS, {scale, scale, 2});
}
