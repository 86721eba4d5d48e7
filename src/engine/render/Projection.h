#pragma once

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// The orthographic world-to-design-pixel mapping: the camera's position lands on the
// centre of the design area, y turns from up to down, and pixelsPerUnit design pixels make
// one world unit (320 / size: size 5 shows y -5..5 over the 640 design pixels).
class Projection {
  public:
    Projection() = default;
    Projection(Vec2 center, float pixelsPerUnit) : center_(center), ppu_(pixelsPerUnit) {}

    Vec2 toDesign(Vec2 world) const {
        return {DESIGN_WIDTH * 0.5f + (world.x - center_.x) * ppu_,
                DESIGN_HEIGHT * 0.5f - (world.y - center_.y) * ppu_};
    }
    Vec2 toWorld(Vec2 design) const {
        return {center_.x + (design.x - DESIGN_WIDTH * 0.5f) / ppu_,
                center_.y - (design.y - DESIGN_HEIGHT * 0.5f) / ppu_};
    }
    float pixelsPerUnit() const { return ppu_; }
    Vec2 center() const { return center_; }

  private:
    Vec2 center_{0, 0};
    float ppu_ = DESIGN_HEIGHT * 0.5f / 5.0f;
};

}  // namespace engine
