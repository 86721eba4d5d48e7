/*
 * Grows the boss from nothing at the origin, holds it for a second and slides it right, three
 * seconds in all; the second trigger lifts it by 10 and starts the fight.
 */
#include "battle/triggers/FatherTriggers.h"

#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerSteps.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;
namespace tw = engine::tween;

void stageFatherAppear(TriggerContext& ctx, tw::Sequence& seq) {
    engine::GameObject* boss = ctx.bossObject();
    if (!boss) return;
    // Set at once and not queued, so the boss has no size while it moves to the middle and first
    // shows when scaleTo runs.
    boss->transform().setLocalScale({0, 0, 0});
    seq.append(tw::moveTo(boss, Vec3{0, 0, 0}, 0.5f));
    seq.append(tw::scaleTo(boss, Vec3{1, 1, 0}, 0.5f));
    seq.appendInterval(1);
    seq.append(tw::moveTo(boss, Vec3{7, 0, 0}, 1));
}

void stageFatherStart(TriggerContext& ctx, tw::Sequence& seq) {
    if (engine::GameObject* boss = ctx.bossObject())
        seq.append(tw::moveBy(boss, Vec3{0, 10, 0}, 0.5f));
    seq.appendCallback(ctx.bossStarts());
    seq.appendCallback(ctx.bossMusic());
}
