/*
 * Frees the SDL texture only while its renderer still lives.
 */
#include "engine/render/SdlTexture.h"

namespace engine {

SdlTexture::~SdlTexture() {
    if (texture_ && *alive_) SDL_DestroyTexture(texture_);
}

}  // namespace engine
