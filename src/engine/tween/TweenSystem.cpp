/*
 * Puts a callback in the engine's tween hook that passes the frame's delta time to the manager,
 * which it holds by reference.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

void installTweens(Engine& engine, TweenManager& manager) {
    engine.hooks().tweens = [&manager](Engine& e) { manager.update(e.time().deltaTime()); };
}

}  // namespace engine::tween
