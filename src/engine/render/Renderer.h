#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Design resolution: UI and the world camera are laid out in these pixels; backends
// scale and letterbox them to the real window.
inline constexpr int DESIGN_WIDTH = 1136;
inline constexpr int DESIGN_HEIGHT = 640;

enum class BlendMode { Alpha, Additive };

class Texture {
  public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    Texture(int w, int h) : width_(w), height_(h) {}
    int width_, height_;
};
using TexturePtr = std::shared_ptr<Texture>;

// Positions in design pixels, y down; uv in 0..1.
struct Vertex {
    Vec2 pos;
    Color color;
    Vec2 uv;
};

// The drawing backend. Everything is drawn as textured triangles in design pixels, in
// call order; a null texture draws flat colour.
class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual TexturePtr loadTexture(const std::filesystem::path& file) = 0;
    // Pixels are RGBA8, row-major, width * height of them.
    virtual TexturePtr createTexture(int width, int height, const uint32_t* rgba) = 0;

    virtual void beginFrame(Color clear) = 0;
    virtual void drawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount, BlendMode blend) = 0;
    // Restricts drawing to a design-pixel rectangle (scroll views); w <= 0 clears it.
    virtual void setClip(float x, float y, float w, float h) = 0;
    virtual void endFrame() = 0;

    // Writes what the last frame showed to a PNG; false when the backend cannot.
    virtual bool capture(const std::filesystem::path& png) = 0;
    virtual bool headless() const = 0;
};

}  // namespace engine
