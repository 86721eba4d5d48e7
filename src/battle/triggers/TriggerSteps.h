#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// Small step builders the set-pieces share.
namespace trigger {

// A jump in place.
engine::tween::TweenPtr hop(engine::GameObject* obj, float height, int jumps, float duration);

void play(engine::AudioSource* source);
void stop(engine::AudioSource* source);

}  // namespace trigger
