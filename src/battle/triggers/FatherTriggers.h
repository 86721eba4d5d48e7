/*
 * The boss is scaled to zero on the call itself, while its moves go on the sequence.
 */
#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The father's entrance.
void stageFatherAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageFatherStart(TriggerContext& ctx, engine::tween::Sequence& seq);
