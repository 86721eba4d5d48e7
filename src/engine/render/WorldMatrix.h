#pragma once

#include "engine/Math.h"

namespace engine {

class Transform;

// An object's local-to-world mapping in the plane, taken once per draw from the transform
// chain: rotation, scale (mirroring included) and position of every parent.
class WorldMatrix {
  public:
    WorldMatrix() = default;
    WorldMatrix(Vec2 origin, Vec2 axisX, Vec2 axisY) : origin_(origin), ax_(axisX), ay_(axisY) {}
    static WorldMatrix of(const Transform& t);

    Vec2 apply(Vec2 local) const {
        return {origin_.x + ax_.x * local.x + ay_.x * local.y,
                origin_.y + ax_.y * local.x + ay_.y * local.y};
    }
    Vec2 origin() const { return origin_; }

  private:
    Vec2 origin_{0, 0}, ax_{1, 0}, ay_{0, 1};
};

}  // namespace engine
