#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::tween {

// Follows a path from where the object is when the step starts through the waypoints,
// at constant speed (the ease shapes the speed over time), ending exactly on the last one.
class PathTween : public Tween {
  public:
    enum class Space : uint8_t { World, Local };

    PathTween(GameObject* obj, Space space, std::vector<Vec3> waypoints, float duration,
              PathType type, int resolution);

  protected:
    void capture() override;
    void apply(float e, bool atEnd) override;

  private:
    void write(Vec3 p);

    Transform* transform_;
    Space space_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    PathCurve curve_;
    Vec3 end_;
};

}  // namespace engine::tween
