#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ResourceStore;

// Textures by resource path ("Textures/Enemy/bat"), loaded once through the renderer.
// A path that cannot be found or read is logged once (by the resolver or the renderer) and
// stays null.
class TextureCache {
  public:
    // Turns a resource path into a file; an empty path (and a log line) when there is none.
    using Resolver = std::function<std::filesystem::path(const std::string& resourcePath)>;

    TextureCache(Renderer& renderer, Resolver resolver)
        : renderer_(renderer), resolver_(std::move(resolver)) {}

    // A resolver over a resources folder: root/path + ".png".
    static Resolver folder(std::filesystem::path root);
    // The same through the resource store (which reports a missing path once).
    static Resolver store(ResourceStore& resources);

    // Null for an empty or missing path.
    TexturePtr get(const std::string& resourcePath);
    // Puts a texture under a path (generated pictures, tests, benchmarks).
    void put(const std::string& resourcePath, TexturePtr texture);
    void clear() { cache_.clear(); }
    Renderer& renderer() const { return renderer_; }

  private:
    Renderer& renderer_;
    Resolver resolver_;
    std::unordered_map<std::string, TexturePtr> cache_;
};

}  // namespace engine
