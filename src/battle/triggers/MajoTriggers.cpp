/*
 * Moves the boss to the origin at zero width and then widens it; the second trigger queues its
 * behaviour and music with no wait between.
 */
#include "battle/triggers/MajoTriggers.h"

#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerSteps.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;
namespace tw = engine::tween;

// She unfolds from a thin line.
void stageMajoAppear(TriggerContext& ctx, tw::Sequence& seq) {
    engine::GameObject* boss = ctx.bossObject();
    if (!boss) return;
    // Set before any step runs, so she travels unseen for half a second and then widens over one
    // second.
    boss->transform().setLocalScale({0, 1, 0});
    seq.append(tw::moveTo(boss, Vec3{0, 0, 0}, 0.5f));
    seq.append(tw::scaleTo(boss, Vec3{1, 1, 0}, 1));
}

void stageMajoStart(TriggerContext& ctx, tw::Sequence& seq) {
    seq.appendCallback(ctx.bossStarts());
    seq.appendCallback(ctx.bossMusic());
}
