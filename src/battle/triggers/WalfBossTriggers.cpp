/*
 * Builds the wolf boss's two set-pieces by adding steps to the trigger's sequence. Appended steps
 * follow one another, and a joined step runs alongside the one before it.
 */
#include "battle/triggers/WalfBossTriggers.h"

#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerSteps.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;
namespace tw = engine::tween;

// A spinning leap to the road.
void stageWalfBossAppear(TriggerContext& ctx, tw::Sequence& seq) {
    engine::GameObject* boss = ctx.bossObject();
    // Without a boss object nothing is added, so the sequence gains no wait.
    if (!boss) return;
    seq.append(tw::moveTo(boss, Vec3{-7, -3.5f, 0}, 1));
    seq.join(tw::rotateBy(boss, 1800, 1));
    seq.append(tw::moveTo(boss, Vec3{-7, -2.5f, 0}, 0.5f));
}

void stageWalfBossStart(TriggerContext& ctx, tw::Sequence& seq) {
    if (engine::GameObject* boss = ctx.bossObject()) {
        seq.append(trigger::hop(boss, 1, 5, 1));
        seq.append(tw::jumpBy(boss, Vec3{-5, 0, 0}, 1, 5, 1));
    }
    // Outside the boss check: both callbacks are queued even when no boss exists, after any jumps.
    seq.appendCallback(ctx.bossStarts());
    seq.appendCallback(ctx.bossMusic());
}
