#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The sun's set-pieces: dropping in, lighting up and down, its shakes of the head.
void stageOpSunAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageSunAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageSunLightOff(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageSunLightOn(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageSunLightOnNoRotate(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageSunNo(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageSunKubifuri(TriggerContext& ctx, engine::tween::Sequence& seq);
