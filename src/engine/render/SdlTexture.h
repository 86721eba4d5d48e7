#pragma once

#include <memory>

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace engine {

// A texture of an SdlRenderer. It may outlive its renderer (caches let go late); then it
// only forgets the handle, which the renderer already freed.
class SdlTexture : public Texture, public std::enable_shared_from_this<SdlTexture> {
  public:
    SdlTexture(SDL_Texture* texture, int w, int h, std::shared_ptr<const bool> rendererAlive)
        : Texture(w, h), texture_(texture), alive_(std::move(rendererAlive)) {}
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SDL_Texture* sdl() const { return texture_; }

  private:
    SDL_Texture* texture_;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
