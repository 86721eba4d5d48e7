/*
 * Each function takes the trigger's sequence by reference and appends its steps to it.
 */
#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The butler's entrance.
void stageButlerAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageButlerStart(TriggerContext& ctx, engine::tween::Sequence& seq);
