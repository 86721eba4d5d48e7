/*
 * Declares two set-pieces with the signature of TriggerStage; forward declarations suffice for
 * reference parameters.
 */
#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The wolf's entrance.
void stageWalfBossAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageWalfBossStart(TriggerContext& ctx, engine::tween::Sequence& seq);
