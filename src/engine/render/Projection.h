#pragma once

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// The orthographic world-to-design-pixel mapping: the camera's position lands on the
// centre of the design area, y turns from up to down, and pixelsPerUnit design pixels make
// one world unit (half the design height / size: size 5 shows y -5..5 over the design
// height).
class Projection {
  public:
    Projection() = default;
    Projection(Vec2 center, float pixelsPerUnit, DesignSize design)
        : center_(center), ppu_(pixelsPerUnit), half_{design.w() * 0.5f, design.h() * 0.5f} {}

    Vec2 toDesign(Vec2 world) const {
        return {half_.x + (world.x - center_.x) * ppu_, half_.y - (world.y - center_.y) * ppu_};
    }
    Vec2 toWorld(Vec2 design) const {
        return {center_.x + (design.x - half_.x) / ppu_, center_.y - (design.y - half_.y) / ppu_};
    }
    float pixelsPerUnit() const { return ppu_; }
    Vec2 center() const { return center_; }

  private:
    Vec2 center_{0, 0};
    float ppu_ = DesignSize().h() * 0.5f / 5.0f;
    Vec2 half_{DesignSize().w() * 0.5f, DesignSize().h() * 0.5f};
};

}  // namespace engine
