/*
 * Calls the director as the trigger fires and leaves the sequence untouched, so nothing here waits
 * for queued steps.
 */
#include "battle/triggers/BattleTriggers.h"

#include "battle/MainController.h"
#include "battle/triggers/TriggerContext.h"
#include "data/GameDefine.h"

namespace tw = engine::tween;

void stageBattleStop(TriggerContext& ctx, tw::Sequence&) {
    ctx.director().battleStop();
}

void stageBattleStart(TriggerContext& ctx, tw::Sequence&) {
    ctx.director().battleStart();
    // The context ignores this while the game is paused, so starting the fight does not lift a
    // pause.
    ctx.setTimeScale(GameDefine::EVENT_SPEED_NORMAL);
}

void stageGoEnding(TriggerContext& ctx, tw::Sequence&) {
    ctx.director().gameClear();
}
