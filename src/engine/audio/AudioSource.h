#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

// Plays one clip through the AudioSystem service (silent when there is none). Playing
// again while playing starts it over. Switching the object off or destroying it stops
// the sound. Template fields: clip, loop, volume, playOnAwake (off by default).
class AudioSource : public Component {
  public:
    void readFields(const FieldReader& r) override;
    void awake() override;
    void onDestroy() override { stop(); }
    void onActiveChanged(bool active) override;

    void play();
    void stop();
    bool isPlaying() const;

    const std::string& clipPath() const { return clipPath_; }
    // Takes effect on the next play.
    void setClip(const std::string& path);
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    // Also changes a sound that is playing.
    void setVolume(float v);
    bool playOnAwake = false;

  private:
    AudioSystem* audio();
    AudioSystem* playingOn() const { return system_ ? *system_ : nullptr; }

    std::string clipPath_;
    bool loop_ = false;
    float volume_ = 1.0f;
    AudioClipPtr clip_;
    AudioSystem::Handle system_;  // the system the voice plays on
    AudioSystem::Voice voice_ = 0;
};

}  // namespace engine
