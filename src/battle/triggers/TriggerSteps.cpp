/*
 * Wraps a tween and two audio calls for the stage functions. play and stop accept a null source
 * and do nothing.
 */
#include "battle/triggers/TriggerSteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace trigger {

engine::tween::TweenPtr hop(engine::GameObject* obj, float height, int jumps, float duration) {
    // The zero offset makes the object land where it started. obj is not tested here, so callers
    // check it first.
    return engine::tween::jumpBy(obj, engine::Vec3{0, 0, 0}, height, jumps, duration);
}

void play(engine::AudioSource* source) {
    if (source) source->play();
}

void stop(engine::AudioSource* source) {
    if (source) source->stop();
}

}  // namespace trigger
