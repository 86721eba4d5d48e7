#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The fight switched on and off, and the chapter cleared at once.
void stageBattleStop(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageBattleStart(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageGoEnding(TriggerContext& ctx, engine::tween::Sequence& seq);
