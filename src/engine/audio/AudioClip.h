#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound by resource path ("Sound/se_item"). Long clips stream (music); short ones are
// decoded whole (effects). Backends subclass it to hold their handles.
class AudioClip {
  public:
    // Volume groups: a player sets music and effects apart. The streamed clips are the music.
    enum class Group { Music, Effects };

    // Clips longer than this stream instead of being decoded into memory.
    static constexpr double STREAM_SECONDS = 10.0;

    AudioClip(std::string path, std::filesystem::path file, double seconds)
        : path_(std::move(path)), file_(std::move(file)), seconds_(seconds) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    const std::filesystem::path& file() const { return file_; }
    // The length; 0 when it could not be read.
    double seconds() const { return seconds_; }
    bool streams() const { return seconds_ > STREAM_SECONDS; }
    Group group() const { return streams() ? Group::Music : Group::Effects; }

  private:
    std::string path_;
    std::filesystem::path file_;
    double seconds_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
