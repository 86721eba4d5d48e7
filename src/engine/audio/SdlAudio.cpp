/*
 * Maps voice numbers onto SDL_mixer's channels and its single music stream. Loading gives a clip
 * either a chunk or a music handle, and play picks the route by which one is set, then records the
 * new voice number in the channel's slot or in music_. Later calls look the number up there, so a
 * voice whose place was taken over is no longer found. Slots keep a voice's own volume, and group
 * and master are multiplied in when it is applied.
 */
#include "engine/audio/SdlAudio.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/SoundFile.h"
#include "engine/device/Log.h"

namespace engine {

namespace {

// The mixer's handles; freed only while the mixer that made them is open.
class SdlClip : public AudioClip {
  public:
    SdlClip(std::string path, std::filesystem::path file, double seconds,
            std::shared_ptr<const bool> alive)
        : AudioClip(std::move(path), std::move(file), seconds), alive_(std::move(alive)) {}
    // A clip can outlive the mixer, for instance in the base class's cache, which is destroyed
    // after ~SdlAudio has run. The shared flag then reads false and the handles are left alone.
    ~SdlClip() override {
        if (!*alive_) return;
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;

  private:
    std::shared_ptr<const bool> alive_;
};

// Clamps first because SDL_mixer takes a negative volume as a query. MIX_MAX_VOLUME is 128, so
// 0.25 gives 32.
int mixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioSystem> SdlAudio::open(Resolver resolver, NullAudio::Clock clock) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::line(std::string("no sound device, playing silently: ") + Mix_GetError());
        return std::make_unique<NullAudio>(std::move(resolver), std::move(clock));
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<AudioSystem>(new SdlAudio(std::move(resolver)));
}

SdlAudio::SdlAudio(Resolver resolver)
    : AudioSystem(std::move(resolver)), alive_(std::make_shared<bool>(true)), channels_(CHANNELS) {}

SdlAudio::~SdlAudio() {
    // Playback halts before the flag drops and the mixer closes; after that no clip may touch its
    // handles.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    *alive_ = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr SdlAudio::load(const std::string& path, const std::filesystem::path& file) {
    double seconds = SoundFile::seconds(file).value_or(0.0);
    auto clip = std::make_shared<SdlClip>(path, file, seconds, alive_);
    if (clip->streams()) {
        clip->music = Mix_LoadMUS(file.string().c_str());
    } else {
        clip->chunk = Mix_LoadWAV(file.string().c_str());
    }
    if (!clip->chunk && !clip->music) {
        Log::line("sound not readable: " + file.string() + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    return clip;
}

AudioSystem::Voice SdlAudio::play(const AudioClipPtr& clip, bool loop, float volume) {
    auto* c = dynamic_cast<SdlClip*>(clip.get());
    // Also reached for a clip made by another backend, since the cast fails.
    if (!c) return 0;
    Voice v = next_++;
    if (c->music) {
        if (Mix_PlayMusic(c->music, loop ? -1 : 0) != 0) return 0;
        music_ = v;
        musicVolume_ = volume;
        applyMusicVolume();
        return v;
    }
    // Channel -1 asks for a free one; a loop count of -1 repeats endlessly, 0 plays once.
    int ch = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= CHANNELS) return 0;  // every channel busy: the sound is dropped
    // Overwriting the slot retires the finished voice that had this channel. The volume is applied
    // anew because a mixer channel keeps its last setting.
    channels_[static_cast<size_t>(ch)] = {v, volume};
    applyVolume(ch);
    return v;
}

int SdlAudio::channelOf(Voice voice) const {
    // Idle slots hold 0, so searching for 0 would match one of them.
    if (voice == 0) return -1;
    for (int i = 0; i < CHANNELS; ++i) {
        if (channels_[static_cast<size_t>(i)].voice == voice) return i;
    }
    return -1;
}

void SdlAudio::stop(Voice voice) {
    if (voice != 0 && voice == music_) {
        Mix_HaltMusic();
        music_ = 0;
        return;
    }
    int ch = channelOf(voice);
    if (ch < 0) return;
    channels_[static_cast<size_t>(ch)].voice = 0;
    Mix_HaltChannel(ch);
}

bool SdlAudio::isPlaying(Voice voice) const {
    if (voice == 0) return false;
    if (voice == music_) return Mix_PlayingMusic() != 0;
    int ch = channelOf(voice);
    // A voice that ran out stays in its slot until the channel is reused, so the mixer must be
    // asked as well.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudio::setVolume(Voice voice, float volume) {
    if (voice != 0 && voice == music_) {
        musicVolume_ = volume;
        applyMusicVolume();
        return;
    }
    int ch = channelOf(voice);
    if (ch < 0) return;
    channels_[static_cast<size_t>(ch)].volume = volume;
    applyVolume(ch);
}

void SdlAudio::applyVolume(int ch) {
    const float own = channels_[static_cast<size_t>(ch)].volume;
    Mix_Volume(ch, mixVolume(effectiveVolume(AudioClip::Group::Effects, own)));
}

void SdlAudio::applyMusicVolume() {
    Mix_VolumeMusic(mixVolume(effectiveVolume(AudioClip::Group::Music, musicVolume_)));
}

void SdlAudio::volumesChanged() {
    for (int ch = 0; ch < CHANNELS; ++ch) applyVolume(ch);
    applyMusicVolume();
}

void SdlAudio::stopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Channel& c : channels_) c.voice = 0;
    music_ = 0;
}

void SdlAudio::pauseAll() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudio::resumeAll() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace engine
