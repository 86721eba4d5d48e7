/*
 * Queues the boss's landing and its later leap on the trigger's sequence, where appended steps
 * play one after another.
 */
#include "battle/triggers/AkumaTriggers.h"

#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerSteps.h"
#include "data/GameState.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;
namespace tw = engine::tween;

// The demon lands on the road, the line the girl and the other walkers keep to.
void stageAkumaAppear(TriggerContext& ctx, tw::Sequence& seq) {
    engine::GameObject* boss = ctx.bossObject();
    if (!boss) return;
    float roadY = ctx.director().sharedState().gameSettings().GIRL_POSITION.y;
    seq.append(tw::moveTo(boss, Vec3{5, roadY, 0}, 1));
}

void stageAkumaJump(TriggerContext& ctx, tw::Sequence& seq) {
    // Runs as the trigger fires, not as a queued step, so the stage music is already silent during
    // the hops.
    if (SoundController* sound = ctx.sound()) trigger::stop(sound->bgmStage01);
    if (engine::GameObject* boss = ctx.bossObject()) {
        seq.append(trigger::hop(boss, 1, 5, 1));
        seq.append(tw::moveBy(boss, Vec3{0, 8, 0}, 0.5f));
    }
    // Queued even without a boss, so the boss music still starts; bossStarts asks the director
    // again for a boss when it runs.
    seq.appendCallback(ctx.bossMusic());
    seq.appendCallback(ctx.bossStarts());
}
