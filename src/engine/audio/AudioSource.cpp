#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FieldReader.h"

namespace engine {

void AudioSource::readFields(const FieldReader& r) {
    r.read("clip", clipPath_);
    r.read("loop", loop_);
    float v = volume_;
    r.read("volume", v);
    volume_ = std::clamp(v, 0.0f, 1.0f);
    r.read("playOnAwake", playOnAwake);
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onActiveChanged(bool active) {
    if (!active) stop();
}

AudioSystem* AudioSource::audio() const {
    return gameObject() ? engine().services().find<AudioSystem>() : nullptr;
}

void AudioSource::setClip(const std::string& path) {
    if (path == clipPath_) return;
    clipPath_ = path;
    clip_.reset();
}

void AudioSource::play() {
    AudioSystem* a = audio();
    if (!a) return;
    if (voice_) a->stop(voice_);
    if (!clip_) clip_ = a->clip(clipPath_);
    voice_ = a->play(clip_, loop_, volume_);
}

void AudioSource::stop() {
    AudioSystem* a = audio();
    if (a && voice_) a->stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioSystem* a = audio();
    return a && voice_ && a->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    AudioSystem* a = audio();
    if (a && voice_) a->setVolume(voice_, volume_);
}

}  // namespace engine
