#pragma once

#include <memory>

namespace engine {
class Engine;
class GameObject;
namespace tween {
class Sequence;
class Playable;
}  // namespace tween
}  // namespace engine

// The little moves the epilogue and the ending are made of.
class StoryTweens {
  public:
    // One jump that lands where it started; a negative power dips.
    static std::shared_ptr<engine::tween::Playable> hop(engine::GameObject* obj, float power,
                                                        float duration);
    // Hops in place forever, one per `duration`, until the returned sequence is paused.
    static std::shared_ptr<engine::tween::Sequence> hopForever(engine::Engine& engine,
                                                               engine::GameObject* obj, float power,
                                                               float duration);
    // The ring's slow spin: a full turn every 2 s, linear, 1000 times.
    static void spinRing(engine::Engine& engine, engine::GameObject* ring);
    // A new sequence of the scene's tween manager that dies with `owner`.
    static std::shared_ptr<engine::tween::Sequence> sequence(engine::Engine& engine,
                                                             engine::GameObject* owner);
};
