/*
 * Shared shot timing for lights that fire: subclasses set the period in startExe and ask shotDue
 * from updateExe.
 */
#include "battle/SunLightShooter.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"

namespace {
constexpr float NO_MORE_SHOTS = 9999.0f;
}  // namespace

void SunLightShooter::readFields(const engine::FieldReader& r) {
    SunLight::readFields(r);
    r.read("ballet", ballet);
}

void SunLightShooter::updateStopExe() {
    ctBallet.max = NO_MORE_SHOTS;
}

bool SunLightShooter::shotDue() {
    ctBallet.update(engine().time().deltaTime());
    // One check per call, so a long frame yields one shot at most.
    if (!ctBallet.isTimeout()) return false;
    ctBallet.reset();
    return true;
}
