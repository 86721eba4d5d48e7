#pragma once

#include <vector>

#include "engine/render/Projection.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextureCache;

// What a world drawable needs for one draw: the backend, the camera's projection, the
// textures, and scratch buffers reused across draws so a frame allocates nothing.
struct DrawContext {
    Renderer& renderer;
    Projection projection;
    TextureCache* textures = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void submit(const Texture* texture, BlendMode blend) {
        if (vertices.empty() || indices.empty()) return;
        renderer.drawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()),
                              indices.data(), static_cast<int>(indices.size()), blend);
    }
};

}  // namespace engine
