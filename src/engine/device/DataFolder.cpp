#include "engine/device/DataFolder.h"

#include <SDL.h>

#include "engine/device/Log.h"

namespace engine {

std::optional<DataFolder> DataFolder::open(const std::string& appName,
                                           const std::optional<std::filesystem::path>& chosen) {
    std::optional<std::filesystem::path> root = chosen ? chosen : platformFolder(appName);
    if (!root) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(*root, error);
    if (!std::filesystem::is_directory(*root)) {
        Log::line("data folder " + root->string() + " cannot be created: " + error.message());
        return std::nullopt;
    }
    return DataFolder(*root);
}

std::optional<std::filesystem::path> DataFolder::platformFolder(const std::string& appName) {
    // SDL knows each platform's place (XDG on Linux, the app's storage on phones) and
    // creates it.
    char* path = SDL_GetPrefPath("", appName.c_str());
    if (path == nullptr) {
        Log::line(std::string("no data folder: ") + SDL_GetError());
        return std::nullopt;
    }
    std::filesystem::path root(path);
    SDL_free(path);
    return root.parent_path();  // SDL ends it with '/'
}

}  // namespace engine
