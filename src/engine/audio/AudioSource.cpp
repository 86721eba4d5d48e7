/*
 * Controls a single voice on the audio service. Starting a sound goes through audio(), which moves
 * over to the system installed now, while stopping, querying and volume changes go to the system
 * the voice was started on.
 */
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

AudioSystem* AudioSource::audio() {
    AudioSystem* a = gameObject() ? engine().services().find<AudioSystem>() : nullptr;
    // The service has changed since the last play. The old voice is stopped and its number
    // dropped, since it means nothing to another system.
    if (a != playingOn()) {
        if (AudioSystem* old = playingOn(); old && voice_) old->stop(voice_);
        clip_.reset();  // clips belong to the system that loaded them
        voice_ = 0;
        system_ = a ? a->handle() : nullptr;
    }
    return a;
}

void AudioSource::setClip(const std::string& path) {
    if (path == clipPath_) return;
    clipPath_ = path;
    // Dropping the cached clip makes the next play load the new path.
    clip_.reset();
}

void AudioSource::play() {
    AudioSystem* a = audio();
    if (!a) return;
    // Only one voice number is kept, so the old voice has to end before it is overwritten.
    if (voice_) a->stop(voice_);
    if (!clip_) clip_ = a->clip(clipPath_);
    voice_ = a->play(clip_, loop_, volume_);
}

void AudioSource::stop() {
    if (AudioSystem* a = playingOn(); a && voice_) a->stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioSystem* a = playingOn();
    return a && voice_ && a->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (AudioSystem* a = playingOn(); a && voice_) a->setVolume(voice_, volume_);
}

}  // namespace engine
