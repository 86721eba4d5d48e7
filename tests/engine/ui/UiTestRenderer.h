/*
 * Stands in for a real renderer: draw calls are copied into a list together with the clip in
 * force, and textures keep their pixels in memory. A test draws a frame, then reads draws, clip
 * and the texture counters.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/TestScreen.h"
#include "engine/render/Renderer.h"

namespace uitest {

// Records what UI and text code draw, so tests can read it back without a window.
class UiTestRenderer : public engine::Renderer {
  public:
    struct Texture : engine::Texture {
        // Copies w * h pixels from px, so the caller's buffer may go away afterwards, as
        // loadTexture's does.
        Texture(int w, int h, const uint32_t* px)
            : engine::Texture(w, h), pixels(px, px + static_cast<size_t>(w) * h) {}
        std::vector<uint32_t> pixels;
    };
    struct Clip {
        float x = 0, y = 0, w = 0, h = 0;
    };
    struct Draw {
        // Not owned, and null for geometry without a texture.
        const engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        Clip clip;
    };

    UiTestRenderer() { design_ = TEST_DESIGN; }

    engine::TexturePtr loadTexture(const std::filesystem::path&) override {
        // The path is ignored: any load yields opaque white, 64 x 32.
        std::vector<uint32_t> px(64 * 32, ~0u);
        ++loaded;
        return std::make_shared<Texture>(64, 32, px.data());
    }
    engine::TexturePtr createTexture(int w, int h, const uint32_t* rgba) override {
        ++created;
        return std::make_shared<Texture>(w, h, rgba);
    }
    // Only the draws start afresh; the clip and the counters carry over between frames.
    void beginFrame(engine::Color) override { draws.clear(); }
    void drawGeometry(const engine::Texture* t, const engine::Vertex* v, int n, const int* idx,
                      int ni, engine::BlendMode) override {
        draws.push_back({t, {v, v + n}, {idx, idx + ni}, clip});
    }
    void setClip(float x, float y, float w, float h) override { clip = {x, y, w, h}; }
    void endFrame() override {}
    bool capture(const std::filesystem::path&) override { return false; }
    bool headless() const override { return true; }

    std::vector<Draw> draws;
    Clip clip;
    int created = 0, loaded = 0;
};

}  // namespace uitest
