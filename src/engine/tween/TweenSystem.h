#pragma once

namespace engine {
class Engine;
}

namespace engine::tween {

class TweenManager;

// Plays the manager from the engine's tween step (after behaviour updates, before deferred
// destruction) on the frame's scaled delta. The manager must outlive the hook.
void installTweens(Engine& engine, TweenManager& manager);

}  // namespace engine::tween
