#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a content file (a chapter, a template, a text table) whole. Only regular files are
// read, and only up to a size no content comes near, so a device node or a runaway file
// cannot stall the game or eat its memory; a failure says why in one line.
class ContentFile {
  public:
    static constexpr std::size_t MAX_BYTES = 4u << 20;

    static std::optional<std::string> read(const std::filesystem::path& file, std::string& problem,
                                           std::size_t maxBytes = MAX_BYTES);
};

}  // namespace engine
