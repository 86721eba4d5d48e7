#pragma once

#include "engine/Component.h"

namespace engine {
class AudioSource;
}
class GameState;

// The epilogue's music object: the first one made survives every later scene change
// (it keeps sounding through the credits and the ending) until the epilogue clears it. The
// game state keeps which one that is.
class EpilogueMusic : public engine::Behaviour {
  public:
    bool DontDestroyEnabled = true;  // kept for the layout; not consulted
    engine::AudioSource* bgm = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void onDestroy() override;
    // Ends the kept one, if any.
    static void destroyInstance(GameState& state);
};
