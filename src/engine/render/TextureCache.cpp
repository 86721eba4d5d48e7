/*
 * Maps resource paths to textures: get resolves a path to a file, has the renderer load it and
 * keeps the result for later calls.
 */
#include "engine/render/TextureCache.h"

#include <system_error>

#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

namespace engine {

TextureCache::Resolver TextureCache::folder(std::filesystem::path root) {
    return [root = std::move(root)](const std::string& path) {
        // The extension is appended, so a dot in the path survives: "a.b" becomes "a.b.png".
        std::filesystem::path file = root / (path + ".png");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
        Log::line("picture not found: " + path);
        return std::filesystem::path();
    };
}

// The resolver holds a reference, so the store must outlive it.
TextureCache::Resolver TextureCache::store(ResourceStore& resources) {
    return [&resources](const std::string& path) {
        static constexpr const char* PICTURE_EXTENSIONS[] = {".png"};
        return resources.resolve(path, PICTURE_EXTENSIONS).value_or(std::filesystem::path());
    };
}

TexturePtr TextureCache::get(const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    auto it = cache_.find(resourcePath);
    if (it != cache_.end()) return it->second;
    TexturePtr t;
    std::filesystem::path file = resolver_ ? resolver_(resourcePath) : std::filesystem::path();
    if (!file.empty()) t = renderer_.loadTexture(file);
    // A null result is stored too, so a failed path is not searched or logged again until put
    // replaces it or clear drops it.
    cache_.emplace(resourcePath, t);
    return t;
}

void TextureCache::put(const std::string& resourcePath, TexturePtr texture) {
    cache_[resourcePath] = std::move(texture);
}

}  // namespace engine
