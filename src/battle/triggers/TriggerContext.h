#pragma once

#include <functional>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
namespace tween {
class Sequence;
}
}  // namespace engine

class Enemy;
class MainController;
class SoundController;
class Sun;

// What a set-piece may use of the battle director. The boss is the one of the moment the
// trigger fired; callbacks built here ask the director again when they run.
class TriggerContext {
  public:
    explicit TriggerContext(MainController& director);

    MainController& director() const { return director_; }
    Sun* sun() const;
    engine::GameObject* sunObject() const;
    Enemy* boss() const { return boss_; }
    engine::GameObject* bossObject() const;
    SoundController* sound() const;
    engine::GameObject* lightButton() const;  // the light-change button
    engine::Button* quickButton() const;
    engine::Image* helpImage() const;
    engine::Image* helpGirlImage() const;

    // A sequence of its own, which does not hold the timeline.
    std::shared_ptr<engine::tween::Sequence> ownSequence() const;
    void setTimeScale(float scale) const;

    // Callbacks for the trigger's sequence.
    std::function<void()> bossMusic() const;   // stage music off, boss music on
    std::function<void()> bossStarts() const;  // the boss begins its behaviour
    std::function<void()> shakeSmall() const;  // a small camera shake

  private:
    MainController& director_;
    Enemy* boss_;
};
