#include "battle/SoundController.h"

#include "data/ChapterInfo.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

void SoundController::awake() {
    // Loaded on waking rather than at start so the director's start finds them ready.
    seDelete = loadSound(getSoundPath("se_enemy_break"), false);
    seMoonSleep = loadSound(getSoundPath("se_moonsleep"), false);
    seDamage = loadSound(getSoundPath("se_damage"), false);
    seThunder = loadSound(getSoundPath("se_thunder"), false);
    seItem = loadSound(getSoundPath("se_item"), false);
}

engine::AudioSource* SoundController::loadSound(const std::string& filename, bool loop) {
    auto* source = gameObject()->addComponent<engine::AudioSource>();
    source->setClip(filename);
    source->setLoop(loop);
    return source;
}

void SoundController::loadChapterSound(const ChapterInfo& chapter) {
    bgmStage01 = loadSound(getSoundPath(chapter.bgmStage01), true);
    bgmBoss01 = loadSound(getSoundPath(chapter.bgmBoss01), true);
    if (!chapter.bgmBoss01.empty()) bgmBoss02 = loadSound(getSoundPath(chapter.bgmBoss02), true);
}
