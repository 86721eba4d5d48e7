#pragma once

#include <cstdint>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

namespace testing_support {

// Writes a w x h PNG filled with one colour (0xRRGGBBAA); no window needed.
inline bool writePng(const std::filesystem::path& file, int w, int h, uint32_t rgba) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, rgba);
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace testing_support
