#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Picture size from a PNG's header alone, without decoding it (the null renderer's
// textures need their real size so headless layouts match the window).
class PngHeader {
  public:
    struct Size {
        int width = 0, height = 0;
    };
    // nullopt when the file is missing or not a PNG.
    static std::optional<Size> read(const std::filesystem::path& file);
};

}  // namespace engine
