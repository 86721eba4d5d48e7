#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class FontLibrary;
class TextureCache;

// What UI graphics need for one draw pass: the backend, pictures and fonts (either may be
// missing: images then draw flat colour, texts nothing), the unscaled clock (caret blink
// keeps going while the game is paused) and scratch buffers reused across draws.
struct UiDrawContext {
    Renderer& renderer;
    TextureCache* textures = nullptr;
    FontLibrary* fonts = nullptr;
    double time = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
