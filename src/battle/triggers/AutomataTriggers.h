#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The automaton's entrance, shaking the ground.
void stageAutomataAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageAutomataStart(TriggerContext& ctx, engine::tween::Sequence& seq);
