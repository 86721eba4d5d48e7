#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::tween {

// Moves or scales an object, on all axes or on some (the others are left to whoever
// else moves them).
class TransformTween : public Tween {
  public:
    enum class Channel : uint8_t { Position, LocalPosition, LocalScale };
    static constexpr uint8_t AXIS_X = 1, AXIS_Y = 2, AXIS_Z = 4, ALL_AXES = 7;

    TransformTween(GameObject* obj, Channel channel, Vec3 value, float duration,
                   uint8_t axes = ALL_AXES);

  protected:
    void capture() override;
    void apply(float e, bool atEnd) override;

  private:
    Vec3 read() const;
    void write(Vec3 v);

    Transform* transform_;
    Channel channel_;
    uint8_t axes_;
    Vec3 value_, start_, end_;
};

}  // namespace engine::tween
