#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

namespace engine {

class ResourceStore;

// The fonts texts ask for, by resource path and pixel size, each opened once with its glyph
// cache; every cache packs into one shared atlas. A service:
// engine.services().set<FontLibrary>(&fonts).
class FontLibrary {
  public:
    // Resource path ("font/NotoSansCJK-Regular_subset") to a file; empty when missing.
    using Resolver = std::function<std::filesystem::path(const std::string& path)>;
    static constexpr const char* DEFAULT_FONT = "font/NotoSansCJK-Regular_subset";
    static constexpr const char* CHINESE_FONT = "font/NotoSansSC-Regular_subset";
    // 4 MiB a page: a screen's texts in every size fit a page or two.
    static constexpr int ATLAS_PAGE_SIZE = 1024;

    explicit FontLibrary(Resolver resolver) : resolver_(std::move(resolver)) {}
    static constexpr const char* FONT_EXTENSIONS[] = {".otf", ".ttf", ""};

    // Looks for <root>/<path>.otf, then .ttf, then the path as given.
    static Resolver folderResolver(std::filesystem::path root);
    // Through the resource store (which logs a missing path once).
    static Resolver storeResolver(ResourceStore& store);

    // Null (and one log line per path) when the font cannot be found or opened.
    Font* font(const std::string& path, int size);
    GlyphCache* glyphs(const Font* font);

  private:
    struct Loaded {
        std::unique_ptr<Font> font;
        std::unique_ptr<GlyphCache> glyphs;
    };
    Resolver resolver_;
    GlyphAtlas atlas_{ATLAS_PAGE_SIZE};  // before the caches that pack into it
    std::map<std::pair<std::string, int>, Loaded> loaded_;
    std::map<const Font*, GlyphCache*> byFont_;
    std::set<std::string> reported_;
};

}  // namespace engine
