#pragma once

#include <string>

#include "engine/render/Drawable.h"

namespace engine {

// A picture in the world: `sprite` is its resource path, drawn at pixelsPerUnit picture
// pixels per world unit (our art is made at 128) with its pivot on the object's position,
// under the object's full world transform.
class SpriteRenderer : public Drawable {
  public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 128.0f;

    void readFields(const FieldReader& r) override;
    void draw(DrawContext& ctx) override;

    const std::string& sprite() const { return sprite_; }
    // Changes the picture; it loads on the next draw (or texture()).
    void setSprite(const std::string& path);
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : pixelsPerUnit_; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }

    // The picture, loaded through the TextureCache service on first use; null if missing.
    const Texture* texture();
    // The picture's size in world units before scaling; zero while there is none.
    Vec2 worldSize();

  private:
    std::string sprite_;
    float pixelsPerUnit_ = DEFAULT_PIXELS_PER_UNIT;
    Vec2 pivot_{0.5f, 0.5f};
    TexturePtr texture_;
    bool loaded_ = false;
};

}  // namespace engine
