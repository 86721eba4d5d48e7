#pragma once

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// How the design area sits in a window: scaled uniformly to the largest size that fits,
// centred, with bars on the two sides left over. Works in whatever unit the output is
// measured in (renderer pixels for drawing, window points for the mouse).
class Letterbox {
  public:
    Letterbox() = default;
    // An empty output keeps the identity mapping, so nothing divides by zero.
    static Letterbox fit(DesignSize design, float outputWidth, float outputHeight);

    float scale() const { return scale_; }
    Vec2 offset() const { return offset_; }
    float outputWidth() const { return outputW_; }
    float outputHeight() const { return outputH_; }

    Vec2 toOutput(Vec2 design) const { return design * scale_ + offset_; }
    Vec2 toDesign(Vec2 output) const { return (output - offset_) * (1.0f / scale_); }

    // The design area in output units.
    DesignRect viewport() const;
    // The whole output in design pixels (the design area plus the bars).
    DesignRect visibleArea() const;

  private:
    float scale_ = 1;
    Vec2 offset_{0, 0};
    DesignSize design_;
    float outputW_ = design_.w(), outputH_ = design_.h();
};

}  // namespace engine
