/*
 * Simulates playback by bookkeeping alone: play records a start time and a length, and isPlaying
 * compares them with a clock that stands still while paused. Voice numbers count up from 1 and are
 * not reused, so a stale one matches nothing.
 */
#include "engine/audio/NullAudio.h"

#include "engine/audio/SoundFile.h"
#include "engine/device/Log.h"

namespace engine {

AudioClipPtr NullAudio::load(const std::string& path, const std::filesystem::path& file) {
    auto seconds = SoundFile::seconds(file);
    if (!seconds) {
        Log::line("sound not readable: " + file.string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(path, file, *seconds);
}

AudioSystem::Voice NullAudio::play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip) return 0;
    // Voices that ran out are dropped here, which keeps the map from growing with each sound
    // played.
    std::erase_if(voices_, [this](const auto& kv) { return !isPlaying(kv.first); });
    Voice v = next_++;
    if (clip->streams()) {
        // Ends the previous stream; with music_ still 0 this erases nothing.
        voices_.erase(music_);
        music_ = v;
    }
    voices_[v] = {now(), clip->seconds(), loop, clip->streams(), volume};
    ++plays_[clip->path()];
    return v;
}

bool NullAudio::isPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Playing& p = it->second;
    // A 2.5 s clip started at 10 plays until now() reaches 12.5.
    return p.loop || now() - p.start < p.seconds;
}

void NullAudio::setVolume(Voice voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

float NullAudio::volumeOf(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0.0f;
    const auto group = it->second.music ? AudioClip::Group::Music : AudioClip::Group::Effects;
    return effectiveVolume(group, it->second.volume);
}

int NullAudio::playingCount() const {
    int n = 0;
    for (const auto& [v, p] : voices_) n += isPlaying(v);
    return n;
}

int NullAudio::playsOf(const std::string& path) const {
    auto it = plays_.find(path);
    return it == plays_.end() ? 0 : it->second;
}

void NullAudio::pauseAll() {
    if (pausedAt_ < 0) pausedAt_ = now();
}

void NullAudio::resumeAll() {
    if (pausedAt_ < 0) return;
    // pausedAt_ already has earlier pauses taken off, so this is the running total: pausing at
    // clock 10 and resuming at 15 gives 5, then pausing at 20 (now() 15) and resuming at 23 gives
    // 8.
    pausedFor_ = clock_() - pausedAt_;
    pausedAt_ = -1;
}

}  // namespace engine
