/*
 * Opens and closes the beam with a tween sequence that starts itself again from its last callback,
 * so updateExe is not needed.
 */
#include "battle/SunLightSignal.h"

#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

void SunLightSignal::startExe() {
    lightScaleAction();
}

void SunLightSignal::updateStopExe() {
    // The restart is the sequence's last step, so killing it ends the rhythm as well.
    if (seq) seq->kill();
}

void SunLightSignal::lightScaleAction() {
    // Checked again on each round: clearing updateFlg lets the current round finish and starts no
    // other.
    if (!updateFlg || !lightObject) return;
    seq = newSequence();
    seq->appendInterval(1.0f);
    seq->append(tw::scaleTo(lightObject, Vec3{0, 2, 0}, 0.1f));
    seq->append(tw::scaleTo(lightObject, Vec3{2, 2, 0}, 1.5f));
    seq->appendInterval(1.0f);
    seq->append(tw::scaleTo(lightObject, Vec3{0, 2, 0}, 1.5f));
    seq->append(tw::scaleTo(lightObject, Vec3{0, 0, 0}, 0.1f));
    seq->appendCallback([this] { lightScaleAction(); });
}
