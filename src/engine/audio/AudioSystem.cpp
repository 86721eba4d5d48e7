/*
 * Finds and caches clips and holds the volumes that the playback backends share. A clip request
 * goes through the cache, then the resolver, then the backend's load; a volume setter stores the
 * clamped value and then calls volumesChanged so the backend can reapply it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <system_error>

#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

namespace engine {

AudioSystem::Resolver AudioSystem::folder(std::filesystem::path root) {
    return [root = std::move(root)](const std::string& path) {
        for (const char* ext : {".ogg", ".wav"}) {
            // Appends rather than replaces an extension, so "ui/click.v2" becomes
            // "ui/click.v2.ogg".
            std::filesystem::path file = root / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
        Log::line("sound not found: " + path);
        return std::filesystem::path();
    };
}

AudioSystem::Resolver AudioSystem::store(ResourceStore& resources) {
    // Captures the store by reference, so the store must outlive the resolver.
    return [&resources](const std::string& path) {
        static constexpr const char* SOUND_EXTENSIONS[] = {".ogg", ".wav"};
        return resources.resolve(path, SOUND_EXTENSIONS).value_or(std::filesystem::path());
    };
}

AudioClipPtr AudioSystem::clip(const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    auto it = clips_.find(resourcePath);
    if (it != clips_.end()) return it->second;
    std::filesystem::path file = resolver_ ? resolver_(resourcePath) : std::filesystem::path();
    AudioClipPtr c = file.empty() ? nullptr : load(resourcePath, file);
    // A null result is cached too, so a missing or unreadable sound is looked up and logged once,
    // and a file added later is not noticed.
    clips_.emplace(resourcePath, c);
    return c;
}

void AudioSystem::setMasterVolume(float v) {
    master_ = std::clamp(v, 0.0f, 1.0f);
    // Must follow the assignment, since effectiveVolume reads master_.
    volumesChanged();
}

float AudioSystem::groupVolume(AudioClip::Group group) const {
    return group == AudioClip::Group::Music ? music_ : effects_;
}

void AudioSystem::setGroupVolume(AudioClip::Group group, float v) {
    (group == AudioClip::Group::Music ? music_ : effects_) = std::clamp(v, 0.0f, 1.0f);
    volumesChanged();
}

}  // namespace engine
