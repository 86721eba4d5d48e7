#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class AudioSource;
}
struct ChapterInfo;

// The battle's sound holder: the chapter's three music tracks, the fixed effects and the
// victory phrase, one audio source each on this object. Effects play below the music
// (their mix volumes), so a busy fight never drowns the tune.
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
    // The moments that had no sound of their own.
    engine::AudioSource* seCoin = nullptr;
    engine::AudioSource* seGirlDown = nullptr;
    engine::AudioSource* seGirlBind = nullptr;
    engine::AudioSource* seGirlBurn = nullptr;
    engine::AudioSource* seSunAppear = nullptr;
    engine::AudioSource* seLightOn = nullptr;
    engine::AudioSource* seButton = nullptr;
    engine::AudioSource* sePanel = nullptr;
    engine::AudioSource* seBuy = nullptr;
    engine::AudioSource* seBossDeath = nullptr;
    engine::AudioSource* seGameover = nullptr;
    engine::AudioSource* jingleVictory = nullptr;

    void awake() override;
    engine::AudioSource* loadSound(const std::string& filename, bool loop);
    static std::string getSoundPath(const std::string& file) { return "Sound/" + file; }
    void loadChapterSound(const ChapterInfo& chapter);

    // A beam hit, fire and forget: hits on several creatures overlap instead of cutting
    // each other off. `loudness` 0..1 on top of the hit's mix volume.
    void playHit(float loudness);
    // Stops every music source (the stage and both boss themes).
    void stopMusic();
    // The music gives way to the victory phrase, played once.
    void playVictory();
    // Mix volume of an effect by its file name; 1 for music and unknown names.
    static float mixVolume(const std::string& file);

  private:
    engine::AudioSource* loadEffect(const std::string& file);
};
