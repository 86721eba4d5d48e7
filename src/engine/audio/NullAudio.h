#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSystem.h"

namespace engine {

// Plays nothing, but a voice is playing for its clip's real length (read from the file's
// headers) on the given clock — the engine's unscaled time, so sounds do not stretch
// with the game's time scale. Looping voices play until stopped; music follows the same
// one-stream rule as the mixer.
class NullAudio : public AudioSystem {
  public:
    using Clock = std::function<double()>;

    NullAudio(Resolver resolver, Clock clock)
        : AudioSystem(std::move(resolver)), clock_(std::move(clock)) {}

    Voice play(const AudioClipPtr& clip, bool loop, float volume) override;
    void stop(Voice voice) override { voices_.erase(voice); }
    bool isPlaying(Voice voice) const override;
    void setVolume(Voice voice, float volume) override;
    void stopAll() override { voices_.clear(); }
    void pauseAll() override;
    void resumeAll() override;
    bool headless() const override { return true; }

    // What the voice sounds at (its own volume x its group's x the master), 0 when it is gone.
    float volumeOf(Voice voice) const;
    // Voices started and not yet stopped or run out.
    int playingCount() const;
    // How often a clip (by resource path) was started, so a test can hear what played.
    int playsOf(const std::string& path) const;

  protected:
    AudioClipPtr load(const std::string& path, const std::filesystem::path& file) override;
    void volumesChanged() override {}

  private:
    struct Playing {
        double start, seconds;
        bool loop, music;
        float volume;
    };
    double now() const { return pausedAt_ >= 0 ? pausedAt_ : clock_() - pausedFor_; }

    Clock clock_;
    std::unordered_map<Voice, Playing> voices_;
    std::unordered_map<std::string, int> plays_;
    Voice next_ = 1, music_ = 0;
    double pausedAt_ = -1, pausedFor_ = 0;
};

}  // namespace engine
