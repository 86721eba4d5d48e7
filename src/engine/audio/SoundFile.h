#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// A sound file's length from its headers, without decoding: WAV from the fmt and data
// chunks, Ogg Vorbis from the sample rate and the last page's granule position. The null
// audio backend uses it to keep is-playing honest.
class SoundFile {
  public:
    // Seconds; nullopt when the file is missing or neither format.
    static std::optional<double> seconds(const std::filesystem::path& file);
    static std::optional<double> wavSeconds(const std::filesystem::path& file);
    static std::optional<double> oggSeconds(const std::filesystem::path& file);
};

}  // namespace engine
