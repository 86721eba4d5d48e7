#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class AudioSource;
}
struct ChapterInfo;

// The battle's sound holder: the chapter's three music tracks and five fixed effects,
// one audio source each on this object.
class SoundController : public engine::Behaviour {
  public:
    engine::AudioSource* bgmStage01 = nullptr;
    engine::AudioSource* bgmBoss01 = nullptr;
    engine::AudioSource* bgmBoss02 = nullptr;
    engine::AudioSource* seDelete = nullptr;
    engine::AudioSource* seMoonSleep = nullptr;
    engine::AudioSource* seDamage = nullptr;
    engine::AudioSource* seThunder = nullptr;
    engine::AudioSource* seItem = nullptr;

    void awake() override;
    engine::AudioSource* loadSound(const std::string& filename, bool loop);
    static std::string getSoundPath(const std::string& file) { return "Sound/" + file; }
    void loadChapterSound(const ChapterInfo& chapter);
};
