#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture (by resource path, through the TextureCache service) or, without one, a flat
// colour filling the element's rect. preserveAspect fits the picture inside the rect at its
// own proportions, centred.
class Image : public Graphic {
  public:
    Image() : Graphic(true) {}
    void readFields(const FieldReader& r) override;
    void draw(UiDrawContext& ctx, const UiFrame& frame) override;

    const std::string& sprite() const { return sprite_; }
    // Changes the picture; it loads on the next draw.
    void setSprite(const std::string& path);
    // A picture made at run time (no path).
    void setTexture(TexturePtr t);
    const Texture* texture() const { return texture_.get(); }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

  private:
    const Texture* resolve(UiDrawContext& ctx);

    std::string sprite_;
    TexturePtr texture_;
    bool loaded_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
