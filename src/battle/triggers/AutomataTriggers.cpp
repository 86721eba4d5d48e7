/*
 * Builds a walk-on and a start of the fight from a repeated jump, camera shake and pause. The
 * shakes and pauses are queued even when there is no boss to move.
 */
#include "battle/triggers/AutomataTriggers.h"

#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerSteps.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;
namespace tw = engine::tween;

// Three heavy steps forward, each shaking the camera.
void stageAutomataAppear(TriggerContext& ctx, tw::Sequence& seq) {
    engine::GameObject* boss = ctx.bossObject();
    for (int i = 0; i < 3; ++i) {
        // The jump is appended before the shake, so the camera shakes on landing. Three rounds
        // carry the boss 6 to the right in 4.5 seconds.
        if (boss) seq.append(tw::jumpBy(boss, Vec3{2, 0, 0}, 1, 1, 0.5f));
        seq.appendCallback(ctx.shakeSmall());
        seq.appendInterval(1);
    }
}

void stageAutomataStart(TriggerContext& ctx, tw::Sequence& seq) {
    engine::GameObject* boss = ctx.bossObject();
    for (int i = 0; i < 3; ++i) {
        if (boss) seq.append(trigger::hop(boss, 1, 1, 0.5f));
        seq.appendCallback(ctx.shakeSmall());
        seq.appendInterval(0.5f);
    }
    if (boss) seq.append(tw::jumpBy(boss, Vec3{-10, 0, 0}, 1, 1, 0.5f));
    seq.appendCallback(ctx.bossMusic());
    // The music leads the boss's first move by one second.
    seq.appendInterval(1);
    seq.appendCallback(ctx.bossStarts());
}
