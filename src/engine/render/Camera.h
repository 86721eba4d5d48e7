#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Projection.h"
#include "engine/render/Renderer.h"

namespace engine {

// The orthographic world camera. It looks from its transform's (x, y); `size` is half the
// visible height in world units across the engine's design height. The first active camera
// draws the world.
//
// Fitting narrow windows: the design area is always letterboxed whole into the window, so
// the full design width is always visible. On a window narrower than the design that leaves
// bars above and below; with `fitWidth` the camera fills them with more world instead, as if
// its size had grown by (design aspect) / (window aspect) at the same pixels per unit — with
// a 1136 x 640 design a 4:3 window shows y -6.66..6.66 at size 5. Wider windows keep their
// side bars either way.
class Camera : public Component {
  public:
    void readFields(const FieldReader& r) override;

    float size() const { return size_; }
    void setSize(float s) { size_ = s > 0 ? s : size_; }
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }
    bool fitWidth() const { return fitWidth_; }
    void setFitWidth(bool on) { fitWidth_ = on; }

    // The half height in world units a window of this aspect (width / height) shows.
    float effectiveSize(float windowAspect) const;
    // The design pixels the world may cover in a window showing `visible` (see
    // Renderer::visibleArea): the design area, grown to the window's height with fitWidth.
    DesignRect worldArea(DesignRect visible) const;

    Projection projection() const;
    Vec2 worldToDesign(Vec3 world) const { return projection().toDesign(world.xy()); }
    Vec3 designToWorld(Vec2 design) const;

  private:
    float size_ = 5.0f;
    Color background_ = Color::black();
    bool fitWidth_ = false;
};

}  // namespace engine
