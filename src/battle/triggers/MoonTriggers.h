#pragma once

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// The Moon: its entrance, its faces, the music change and its end.
void stageMoonAppear(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageMoonLaugh(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageMoonEyeOpen(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageMoonEyeOpenBoy(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageMoonStart(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageMoonStop(TriggerContext& ctx, engine::tween::Sequence& seq);
void stageMoonDestroy(TriggerContext& ctx, engine::tween::Sequence& seq);
