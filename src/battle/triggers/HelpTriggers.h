#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The tutorial's help pictures, faded in and out.
void stageHelpOpen(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageHelpClose(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageHelpGirlOpen(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageHelpGirlClose(TriggerContext& ctx, engine::tween::Sequence& seq);
