#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DesignSize.h"

namespace engine {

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
// call order; a null texture draws flat colour. Outside a clip, drawing stays inside the
// design area (the bars of a letterboxed window stay black); an explicit clip may reach
// into the bars, up to visibleArea().
class Renderer {
  public:
    virtual ~Renderer() = default;

    // Null and one log line when the file is missing or unreadable.
    virtual TexturePtr loadTexture(const std::filesystem::path& file) = 0;
    // Pixels are RGBA8, row-major, width * height of them: bytes R, G, B, A in memory
    // (SDL_PIXELFORMAT_RGBA32).
    virtual TexturePtr createTexture(int width, int height, const uint32_t* rgba) = 0;
    // Rewrites all of a texture this renderer made, in place: draws already asked for this
    // frame see the new pixels too. False when it cannot; make a new texture then.
    virtual bool updateTexture(const Texture& /*texture*/, const uint32_t* /*rgba*/) {
        return false;
    }

    // Clears the bars black and the design area to the given colour.
    virtual void beginFrame(Color clear) = 0;
    virtual void drawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount, BlendMode blend) = 0;
    // Restricts drawing to a design-pixel rectangle (scroll views); w <= 0 clears it.
    virtual void setClip(float x, float y, float w, float h) = 0;
    virtual void endFrame() = 0;

    // The design resolution everything is drawn in (the render system passes the engine's).
    virtual void setDesignSize(DesignSize size) { design_ = size; }
    DesignSize designSize() const { return design_; }

    // The design-pixel rectangle the whole window shows: the design area plus the bars
    // (e.g. y -106..746 for 1136 x 640 on a 4:3 window).
    virtual DesignRect visibleArea() const { return design_.area(); }

    // Writes what the last frame showed (the whole window, at its resolution) to a PNG;
    // false when the backend cannot.
    virtual bool capture(const std::filesystem::path& png) = 0;
    virtual bool headless() const = 0;

  protected:
    DesignSize design_;
};

}  // namespace engine
