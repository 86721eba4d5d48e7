#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine::tween {

enum class PathType : uint8_t { CatmullRom, Linear };

// A curve through points in 3D, walked at constant speed: the curve is measured in small
// chords (resolution sets how many per segment) and distance along them picks the curve
// parameter.
// The ends repeat as their own neighbours, so the curve leaves and arrives along the
// first and last segments without overshooting.
class PathCurve {
  public:
    PathCurve() = default;
    PathCurve(std::vector<Vec3> points, PathType type, int resolution);

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // Point at a fraction of the length (0 = first point, 1 = last point exactly).
    Vec3 pointAt(float fraction) const;
    // Point at curve parameter u in [0, segments]; whole u are the given points.
    Vec3 evaluate(float u) const;
    int segments() const { return static_cast<int>(points_.size()) - 1; }

  private:
    std::vector<Vec3> points_;
    PathType type_ = PathType::Linear;
    int samplesPerSegment_ = 1;
    std::vector<float> lengths_;  // distance from the start at each sample
};

}  // namespace engine::tween
