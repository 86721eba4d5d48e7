/*
 * Loads the battle's sounds as audio sources on its own game object and starts or stops some of
 * them. Effects are loaded on waking, each at a volume looked up by file name in one table, while
 * the music comes later from the chapter's data through loadChapterSound. Other battle code plays
 * the loaded sources through the public fields, so awake must have run before an effect is used.
 * Hits take another path and go straight to the audio system.
 */
#include "battle/SoundController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/ChapterInfo.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace {

// Named once because the volume table and playHit must use the same string; a mismatch would play
// hits at full volume.
constexpr const char* SE_HIT = "se_hit";

// The effects sit under the music (levelled to -18 dBFS RMS, peaks near -3 dBFS): every
// effect file peaks at -3 dBFS, so these bring each to -9 dBFS or below, and two at once
// still peak under the tune. Frequent sounds are the quietest.
constexpr std::array<std::pair<const char*, float>, 18> MIX_VOLUMES{{
    {"se_enemy_break", 0.35f},
    {"se_moonsleep", 0.4f},
    {"se_damage", 0.45f},
    {"se_thunder", 0.45f},
    {"se_item", 0.4f},
    {SE_HIT, 0.22f},
    {"se_coin", 0.3f},
    {"se_girl_down", 0.4f},
    {"se_girl_bind", 0.4f},
    {"se_girl_burn", 0.28f},
    {"se_sun_appear", 0.35f},
    {"se_light_on", 0.3f},
    {"se_button", 0.35f},
    {"se_panel", 0.32f},
    {"se_buy", 0.4f},
    {"se_boss_death", 0.38f},
    {"se_gameover", 0.45f},
    {"jingle_victory", 0.9f},
}};

}  // namespace

void SoundController::awake() {
    // Loaded on waking rather than at start so the director's start finds them ready.
    seDelete = loadEffect("se_enemy_break");
    seMoonSleep = loadEffect("se_moonsleep");
    seDamage = loadEffect("se_damage");
    seThunder = loadEffect("se_thunder");
    seItem = loadEffect("se_item");
    seCoin = loadEffect("se_coin");
    seGirlDown = loadEffect("se_girl_down");
    seGirlBind = loadEffect("se_girl_bind");
    seGirlBurn = loadEffect("se_girl_burn");
    seSunAppear = loadEffect("se_sun_appear");
    seLightOn = loadEffect("se_light_on");
    seButton = loadEffect("se_button");
    sePanel = loadEffect("se_panel");
    seBuy = loadEffect("se_buy");
    seBossDeath = loadEffect("se_boss_death");
    seGameover = loadEffect("se_gameover");
    jingleVictory = loadEffect("jingle_victory");
}

// Each call adds another AudioSource to this object, so sounds don't share a source and one can be
// stopped without touching the rest.
engine::AudioSource* SoundController::loadSound(const std::string& filename, bool loop) {
    auto* source = gameObject()->addComponent<engine::AudioSource>();
    source->setClip(filename);
    source->setLoop(loop);
    return source;
}

// The bare file name serves twice: to build the path and to find the volume.
engine::AudioSource* SoundController::loadEffect(const std::string& file) {
    engine::AudioSource* source = loadSound(getSoundPath(file), false);
    source->setVolume(mixVolume(file));
    return source;
}

float SoundController::mixVolume(const std::string& file) {
    for (const auto& [name, volume] : MIX_VOLUMES) {
        if (file == name) return volume;
    }
    // A name missing from the table plays at full volume, so a new effect needs its own entry
    // there.
    return 1.0f;
}

// Music loops and doesn't go through mixVolume, so the table has no effect on it.
void SoundController::loadChapterSound(const ChapterInfo& chapter) {
    bgmStage01 = loadSound(getSoundPath(chapter.bgmStage01), true);
    bgmBoss01 = loadSound(getSoundPath(chapter.bgmBoss01), true);
    if (!chapter.bgmBoss01.empty()) bgmBoss02 = loadSound(getSoundPath(chapter.bgmBoss02), true);
}

void SoundController::playHit(float loudness) {
    auto* audio = engine().services().find<engine::AudioSystem>();
    if (!audio) return;
    // Loudness can only lower the mixed level: 0.5 gives 0.22 * 0.5 = 0.11, while 2 is clamped to
    // 1 and gives 0.22.
    audio->playOnce(getSoundPath(SE_HIT), mixVolume(SE_HIT) * std::clamp(loudness, 0.0f, 1.0f));
}

void SoundController::stopMusic() {
    for (engine::AudioSource* music : {bgmStage01, bgmBoss01, bgmBoss02}) {
        // A tune that hasn't been loaded is null and is skipped.
        if (music) music->stop();
    }
}

void SoundController::playVictory() {
    // The music stops first so that the jingle plays alone; nothing here starts it again.
    stopMusic();
    if (jingleVictory) jingleVictory->play();
}
