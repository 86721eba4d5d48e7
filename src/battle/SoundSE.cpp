#include "battle/SoundSE.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/audio/AudioSource.h"

void SoundSE::readFields(const engine::FieldReader& r) {
    r.read("DontDestroyEnabled", DontDestroyEnabled);
    r.readComponent("bgm", bgm);
}

void SoundSE::awake() {
    if (Instance) return;  // a later one is left alone
    Instance = this;
    engine().dontDestroyOnLoad(gameObject());
}

void SoundSE::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SoundSE::destoryInstance() {
    if (Instance) Instance->engine().destroy(Instance->gameObject());
}
