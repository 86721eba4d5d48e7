/*
 * Registers the first SoundSE to wake in GameState and marks its object to outlive scene loads;
 * GameState keeps that pointer until the object is destroyed.
 */
#include "battle/SoundSE.h"

#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/audio/AudioSource.h"

void SoundSE::readFields(const engine::FieldReader& r) {
    r.read("DontDestroyEnabled", DontDestroyEnabled);
    r.readComponent("bgm", bgm);
}

void SoundSE::awake() {
    GameState& state = gameState(engine());
    if (state.soundSEInstance()) return;  // a later one is left alone
    state.setSoundSEInstance(this);
    engine().dontDestroyOnLoad(gameObject());
}

void SoundSE::onDestroy() {
    GameState& state = gameState(engine());
    // Only the registered one clears the pointer, so destroying a later copy leaves it intact.
    if (state.soundSEInstance() == this) state.setSoundSEInstance(nullptr);
}

void SoundSE::destoryInstance(GameState& state) {
    if (SoundSE* kept = state.soundSEInstance()) kept->engine().destroy(kept->gameObject());
}
