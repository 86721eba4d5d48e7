#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Renderer;

// A picture of the last frame as a PNG in a folder, by a plain file name (no folders,
// nothing that climbs out).
class ScreenCapture {
  public:
    static std::optional<std::filesystem::path> save(Renderer& renderer,
                                                     const std::filesystem::path& folder,
                                                     const std::string& fileName);
};

}  // namespace engine
