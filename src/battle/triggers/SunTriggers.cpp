/*
 * Passes the entrance and light triggers on to the Sun, which is handed the sequence for its own
 * steps, and builds the hop and the head shake here from tweens. A missing Sun drops only the
 * steps that need it.
 */
#include "battle/triggers/SunTriggers.h"

#include "battle/MainController.h"
#include "battle/Sun.h"
#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerSteps.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void stageOpSunAppear(TriggerContext& ctx, tw::Sequence& seq) {
    if (Sun* sun = ctx.sun()) sun->sunOpeningAppear(seq);
}

void stageSunAppear(TriggerContext& ctx, tw::Sequence& seq) {
    if (Sun* sun = ctx.sun()) sun->sunAppear(seq);
}

void stageSunLightOff(TriggerContext& ctx, tw::Sequence& seq) {
    if (Sun* sun = ctx.sun()) {
        sun->sunLightOff(seq);
        sun->appendLightOut(seq);
    }
    // Called directly and outside the check, so the fight stops as the trigger fires, with or
    // without a Sun, and does not wait for the light steps.
    ctx.director().battleStop();
}

void stageSunLightOn(TriggerContext& ctx, tw::Sequence& seq) {
    if (Sun* sun = ctx.sun()) sun->sunLightOn(seq);
}

void stageSunLightOnNoRotate(TriggerContext& ctx, tw::Sequence& seq) {
    if (Sun* sun = ctx.sun()) sun->sunLightOnAndNoRotate(seq);
}

void stageSunNo(TriggerContext& ctx, tw::Sequence& seq) {
    if (engine::GameObject* sun = ctx.sunObject()) seq.append(trigger::hop(sun, 0.5f, 3, 1));
    // The one-second pause is kept even when there is no Sun to hop.
    seq.appendInterval(1);
}

// A shake of the head: left and right three times, then still.
void stageSunKubifuri(TriggerContext& ctx, tw::Sequence& seq) {
    engine::GameObject* sun = ctx.sunObject();
    if (!sun) return;
    // Half the time for half the swing: 45 degrees in 0.5 s and 90 in 1 s both make 90 degrees per
    // second. With the closing pause the shake takes eight seconds.
    seq.append(tw::rotateTo(sun, 45, 0.5f));
    for (int i = 0; i < 3; ++i) {
        seq.append(tw::rotateTo(sun, -45, 1));
        seq.append(tw::rotateTo(sun, 45, 1));
    }
    seq.append(tw::rotateTo(sun, 0, 0.5f));
    seq.appendInterval(1);
}
