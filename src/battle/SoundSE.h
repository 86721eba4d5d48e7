#pragma once

#include "engine/Component.h"

namespace engine {
class AudioSource;
}

// The epilogue's music object: the first one made survives every later scene change
// (it keeps sounding through the credits and the ending) until the epilogue clears it.
class SoundSE : public engine::Behaviour {
public:
    bool DontDestroyEnabled = true;  // kept for the layout; not consulted
    engine::AudioSource* bgm = nullptr;

    // The kept instance; only the statics the game design names are global.
    static inline SoundSE* Instance = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void onDestroy() override;
    static void destoryInstance();
};
