#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"

namespace engine {

// Sound through SDL2_mixer: effects are decoded chunks on mixer channels, long clips
// stream as the one Mix_Music (so the channels are the effects group, the stream the music).
class SdlAudio : public AudioSystem {
  public:
    // Opens the mixer; without a sound device it logs one line and gives NullAudio on
    // `clock` instead, so the game goes on silently.
    static std::unique_ptr<AudioSystem> open(Resolver resolver, NullAudio::Clock clock);
    ~SdlAudio() override;

    Voice play(const AudioClipPtr& clip, bool loop, float volume) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    void setVolume(Voice voice, float volume) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool headless() const override { return false; }

  protected:
    AudioClipPtr load(const std::string& path, const std::filesystem::path& file) override;
    void volumesChanged() override;

  private:
    static constexpr int CHANNELS = 32;
    struct Channel {
        Voice voice = 0;
        float volume = 1;
    };

    explicit SdlAudio(Resolver resolver);
    int channelOf(Voice voice) const;
    void applyVolume(int channel);
    void applyMusicVolume();

    std::shared_ptr<bool> alive_;
    std::vector<Channel> channels_;
    Voice next_ = 1, music_ = 0;
    float musicVolume_ = 1;
};

}  // namespace engine
