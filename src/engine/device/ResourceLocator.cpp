/*
 * Collects the candidate folders and picks the first that exists. processPlaces() gathers them
 * from SDL and the build, while locate() works on whatever places it is handed. A chosen folder is
 * final: if it is missing, the other candidates are not tried.
 */
#include "engine/device/ResourceLocator.h"

#include <SDL.h>

#include "engine/device/Log.h"

namespace engine {

namespace {

// Empty when SDL cannot tell, which makes locate() skip both places derived from it.
std::filesystem::path executableDir() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir.parent_path();  // SDL ends it with '/'
}

// The error_code overload reports failure without throwing, so a path that cannot be examined
// counts as no folder.
bool isFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_directory(path, ignored);
}

}  // namespace

ResourceLocator::Places ResourceLocator::processPlaces(
    std::string appName, std::optional<std::filesystem::path> chosen) {
    return Places{std::move(chosen), executableDir(), std::move(appName),
                  BRELLITH_SOURCE_RESOURCES};
}

std::optional<std::filesystem::path> ResourceLocator::locate(const Places& places) {
    if (places.chosen) {
        if (isFolder(*places.chosen)) return places.chosen;
        Log::line("resources folder " + places.chosen->string() + " does not exist");
        return std::nullopt;
    }
    std::filesystem::path candidates[] = {
        places.executableDir.empty() ? std::filesystem::path() : places.executableDir / "resources",
        places.executableDir.empty()
            ? std::filesystem::path()
            : places.executableDir / ".." / "share" / places.appName / "resources",
        places.sourceTree,
    };
    for (const auto& candidate : candidates) {
        // Removes the ".." step by text alone: /opt/bin/../share becomes /opt/share.
        if (isFolder(candidate)) return candidate.lexically_normal();
    }
    Log::line("no resources folder found (use --resources DIR)");
    return std::nullopt;
}

}  // namespace engine
