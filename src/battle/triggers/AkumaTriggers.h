/*
 * Both functions append to the sequence they are given, so forward declarations are enough here.
 */
#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The demon's entrance.
void stageAkumaAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageAkumaJump(TriggerContext& ctx, engine::tween::Sequence& seq);
