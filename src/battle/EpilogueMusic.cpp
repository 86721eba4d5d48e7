/*
 * The first instance to wake claims the slot in the game state and is kept across scene loads; its
 * destruction frees the slot.
 */
#include "battle/EpilogueMusic.h"

#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/audio/AudioSource.h"

void EpilogueMusic::readFields(const engine::FieldReader& r) {
    r.read("DontDestroyEnabled", DontDestroyEnabled);
    r.readComponent("bgm", bgm);
}

void EpilogueMusic::awake() {
    GameState& state = gameState(engine());
    if (state.keptEpilogueMusic()) return;  // a later one is left alone
    state.setKeptEpilogueMusic(this);
    engine().dontDestroyOnLoad(gameObject());
}

void EpilogueMusic::onDestroy() {
    GameState& state = gameState(engine());
    // Checked because a later instance that never held the slot must not clear it.
    if (state.keptEpilogueMusic() == this) state.setKeptEpilogueMusic(nullptr);
}

void EpilogueMusic::destroyInstance(GameState& state) {
    // The slot is emptied by onDestroy, not here.
    if (EpilogueMusic* kept = state.keptEpilogueMusic()) kept->engine().destroy(kept->gameObject());
}
