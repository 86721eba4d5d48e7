/*
 * Slides the boss to its place on the left and, in a second trigger, 10 units down before the
 * fight begins. Without a boss the moves are left out.
 */
#include "battle/triggers/ButlerTriggers.h"

#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerSteps.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;
namespace tw = engine::tween;

void stageButlerAppear(TriggerContext& ctx, tw::Sequence& seq) {
    if (engine::GameObject* boss = ctx.bossObject())
        seq.append(tw::moveTo(boss, Vec3{-8, 0, 0}, 1));
}

void stageButlerStart(TriggerContext& ctx, tw::Sequence& seq) {
    if (engine::GameObject* boss = ctx.bossObject())
        seq.append(tw::moveTo(boss, Vec3{-8, -10, 0}, 1));
    // Queued after the slide, so the boss's own behaviour does not begin while the tween is still
    // moving it.
    seq.appendCallback(ctx.bossStarts());
    seq.appendCallback(ctx.bossMusic());
}
