#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"

namespace engine {

class SdlTexture;

// The window's renderer (SDL_Renderer). A frame is recorded and composed at endFrame, just
// before the present; the record is kept, so capture() composes the last frame again into
// the back buffer and reads it there (pixels after a present are undefined).
class SdlRenderer : public Renderer {
  public:
    // Accelerated with vsync first, then software. Null and a log line when neither works.
    // Call before creating textures: it sets linear scaling.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TexturePtr loadTexture(const std::filesystem::path& file) override;
    TexturePtr createTexture(int width, int height, const uint32_t* rgba) override;
    bool updateTexture(const Texture& texture, const uint32_t* rgba) override;
    void beginFrame(Color clear) override;
    void drawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount, BlendMode blend) override;
    void setClip(float x, float y, float w, float h) override;
    void endFrame() override;
    DesignRect visibleArea() const override;
    bool capture(const std::filesystem::path& png) override;
    bool headless() const override { return false; }

    SDL_Renderer* sdl() const { return renderer_; }
    bool vsync() const { return vsync_; }
    const std::string& driverName() const { return driver_; }
    // The design area in renderer output pixels (for the current output size).
    Letterbox letterbox() const;

  private:
    struct Command {
        std::shared_ptr<const SdlTexture> texture;
        BlendMode blend;
        SDL_Rect clip;
        int firstVertex, vertexCount, firstIndex, indexCount;
    };

    explicit SdlRenderer(SDL_Renderer* renderer);
    void compose();
    SDL_Rect clipRect(DesignRect clip) const;

    SDL_Renderer* renderer_;
    std::shared_ptr<bool> alive_;
    std::shared_ptr<const SdlTexture> white_;
    bool vsync_ = false;
    std::string driver_;
    Letterbox frameBox_;
    SDL_Rect clip_{};
    Color clear_ = Color::black();
    bool composed_ = false;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
