/*
 * The first function flattens the boss at once; the second only appends callbacks.
 */
#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The witch's entrance.
void stageMajoAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageMajoStart(TriggerContext& ctx, engine::tween::Sequence& seq);
