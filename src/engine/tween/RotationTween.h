#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::tween {

// Turns an object about the screen axis. To an angle it takes the shortest way (from 170°
// to -170° it goes up through 180°) and ends on exactly the angle asked for; relative, it
// turns by the amount (several turns if asked) from where the step starts.
class RotationTween : public Tween {
  public:
    enum class Space : uint8_t { World, Local };

    RotationTween(GameObject* obj, Space space, float degrees, float duration);

    // The signed turn in (-180, 180] that takes from to the same direction as to.
    static float shortestTurn(float from, float to);

  protected:
    void capture() override;
    void apply(float e, bool atEnd) override;

  private:
    float read() const;
    void write(float deg);

    Transform* transform_;
    Space space_;
    float value_, start_ = 0, turn_ = 0, end_ = 0;
};

}  // namespace engine::tween
