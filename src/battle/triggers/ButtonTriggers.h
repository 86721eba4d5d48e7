#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The light-change and fast-forward buttons coming and going; none holds the timeline.
void stageChangeLightOn(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageChangeLightStrong(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageChangeLightOff(TriggerContext& ctx, engine::tween::Sequence& seq);
// The light lesson's free use of the cheap light.
void stageLightGift(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageQuickOff(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageQuickOn(TriggerContext& ctx, engine::tween::Sequence& seq);
