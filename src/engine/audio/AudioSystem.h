#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace engine {

class ResourceStore;

// The sound service. A play starts a voice; its handle answers is-playing and stops it.
// Effects mix on channels; there is one music stream, so a streamed clip that starts
// playing ends the one before (of two looping music sources, the later play wins and the
// earlier one reports not playing).
class AudioSystem {
  public:
    using Voice = uint64_t;  // 0: none
    // Turns a resource path into a file; an empty path (and a log line) when none exists.
    using Resolver = std::function<std::filesystem::path(const std::string& resourcePath)>;

    explicit AudioSystem(Resolver resolver)
        : resolver_(std::move(resolver)), self_(std::make_shared<AudioSystem*>(this)) {}
    virtual ~AudioSystem() { *self_ = nullptr; }
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Answers null once this system is gone, so sources stopping on the way out (the
    // engine may end after its services) never reach a dead one.
    using Handle = std::shared_ptr<AudioSystem* const>;
    Handle handle() const { return self_; }

    // A resolver over a resources folder: root/path + ".ogg", then ".wav".
    static Resolver folder(std::filesystem::path root);
    // The same through the resource store (which reports a missing path once).
    static Resolver store(ResourceStore& resources);

    // Cached; null for an empty or missing path (reported once).
    AudioClipPtr clip(const std::string& resourcePath);

    // 0 when it cannot play (no clip, no free channel).
    virtual Voice play(const AudioClipPtr& clip, bool loop, float volume) = 0;
    virtual void stop(Voice voice) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void stopAll() = 0;
    // While the app is in the background.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual bool headless() const = 0;

    // The global volume, 0..1, applied on top of every voice's own.
    float masterVolume() const { return master_; }
    void setMasterVolume(float v);
    // A group's volume, 0..1, on top of the master; voices already playing follow at once.
    float groupVolume(AudioClip::Group group) const;
    void setGroupVolume(AudioClip::Group group, float v);
    // What a voice of the group at its own `volume` sounds at: voice x group x master.
    float effectiveVolume(AudioClip::Group group, float volume) const {
        return volume * groupVolume(group) * master_;
    }

    // Fire and forget.
    Voice playOnce(const std::string& resourcePath, float volume = 1.0f) {
        return play(clip(resourcePath), false, volume);
    }

  protected:
    virtual AudioClipPtr load(const std::string& path, const std::filesystem::path& file) = 0;
    // The master or a group volume changed: apply it to every playing voice.
    virtual void volumesChanged() = 0;

  private:
    Resolver resolver_;
    std::shared_ptr<AudioSystem*> self_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    float master_ = 1.0f, music_ = 1.0f, effects_ = 1.0f;
};

}  // namespace engine
