#pragma once

#include <string>
#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing and remembers what it was asked to draw this frame, so headless runs and
// tests can look at it. Textures get their real size from the PNG header.
class NullRenderer : public Renderer {
  public:
    struct DrawCall {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        DesignRect clip;  // empty: none
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    TexturePtr loadTexture(const std::filesystem::path& file) override;
    TexturePtr createTexture(int width, int height, const uint32_t* rgba) override;
    void beginFrame(Color clear) override;
    void drawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount, BlendMode blend) override;
    void setClip(float x, float y, float w, float h) override;
    void endFrame() override { ++frames_; }
    DesignRect visibleArea() const override { return letterbox_.visibleArea(); }
    void setDesignSize(DesignSize size) override;
    bool capture(const std::filesystem::path&) override { return false; }
    bool headless() const override { return true; }

    // Pretends the window has this size (letterboxing and visibleArea follow).
    void setOutputSize(int width, int height);
    // Off: only counts are kept (benchmarks).
    void setRecording(bool on) { recording_ = on; }

    // The file stem a texture was loaded from, or "w x h" for created ones; "" for null.
    static std::string label(const Texture* texture);

    const std::vector<DrawCall>& draws() const { return draws_; }
    int drawCount() const { return drawCount_; }
    int vertexCount() const { return vertexCount_; }
    int frames() const { return frames_; }
    Color clearColor() const { return clear_; }
    int texturesLoaded() const { return texturesLoaded_; }

  private:
    Letterbox letterbox_;
    int outputW_ = 0, outputH_ = 0;  // 0: the window is the design area
    std::vector<DrawCall> draws_;
    DesignRect clip_;
    Color clear_ = Color::black();
    bool recording_ = true;
    int drawCount_ = 0, vertexCount_ = 0, frames_ = 0, texturesLoaded_ = 0;
};

}  // namespace engine
