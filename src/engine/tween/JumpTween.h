#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::tween {

// Travels in a straight line to the target (world position) while making `count` hops of
// `height` along world y; a negative height dips instead. Each hop is a parabola, like a
// throw: out-quadratic up, in-quadratic down. The ease maps time to progress for the whole
// motion, travel and hops alike, so the last hop lands exactly when the travel ends, on the
// target. Relative: the target is an offset from where the step starts (0 = hop in place).
class JumpTween : public Tween {
  public:
    JumpTween(GameObject* obj, Vec3 value, float height, int count, float duration);

    // Height above the straight line at progress p in [0, 1].
    static float arc(float p, float height, int count);

  protected:
    void capture() override;
    void apply(float e, bool atEnd) override;

  private:
    Transform* transform_;
    Vec3 value_, start_, end_;
    float height_;
    int count_;
};

}  // namespace engine::tween
