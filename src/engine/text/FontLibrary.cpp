/*
 * Finds, opens and keeps fonts by path and pixel size, giving each opened font a glyph cache that
 * packs into the shared atlas. font fills both loaded_, which owns the font and its cache, and
 * byFont_, a non-owning index through which glyphs finds the cache again.
 */
#include "engine/text/FontLibrary.h"

#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

namespace engine {

FontLibrary::Resolver FontLibrary::folderResolver(std::filesystem::path root) {
    return [root = std::move(root)](const std::string& path) -> std::filesystem::path {
        std::error_code ec;
        for (const char* ext : FONT_EXTENSIONS) {
            std::filesystem::path p = root / (path + ext);
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
        return {};
    };
}

// The resolver holds a reference, so the store must outlive it.
FontLibrary::Resolver FontLibrary::storeResolver(ResourceStore& store) {
    return [&store](const std::string& path) -> std::filesystem::path {
        return store.resolve(path, FONT_EXTENSIONS).value_or(std::filesystem::path{});
    };
}

Font* FontLibrary::font(const std::string& path, int size) {
    auto key = std::make_pair(path, size);
    auto it = loaded_.find(key);
    if (it != loaded_.end()) return it->second.font.get();
    Loaded l;
    std::filesystem::path file = resolver_ ? resolver_(path) : std::filesystem::path{};
    if (!file.empty()) l.font = Font::open(file, size);
    if (!l.font) {
        // Reported by path, not size: a missing font asked for at 20 and 30 logs this line once.
        if (reported_.insert(path).second) Log::line("font: no font at \"" + path + "\"");
    } else {
        l.glyphs = std::make_unique<GlyphCache>(*l.font, atlas_);
        byFont_[l.font.get()] = l.glyphs.get();
    }
    // Failures are stored as well, so the same path and size is not tried again. Moving l keeps
    // the font and cache at their addresses, so the pointers in byFont_ stay valid.
    return loaded_.emplace(key, std::move(l)).first->second.font.get();
}

GlyphCache* FontLibrary::glyphs(const Font* font) {
    auto it = byFont_.find(font);
    return it == byFont_.end() ? nullptr : it->second;
}

}  // namespace engine
