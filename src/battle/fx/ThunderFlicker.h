#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

// Makes the lightning overlay strike instead of just appearing: each time the game shows it, the
// sprites on it and its children run a short double flash (bright, a dip, a second strike, then
// an afterglow) on top of their own alpha. The game may hide and show it again within one frame
// to keep it up; that continues the strike rather than starting a new one, so it never strobes.
// With flashing reduced it is one strike at half the brightness.
class ThunderFlicker : public engine::Behaviour {
  public:
    // When the second strike of the double flash peaks (scaled seconds).
    static constexpr float SECOND_STRIKE = 0.13f;

    void awake() override;
    void update() override;
    void onActiveChanged(bool active) override;

    void setReduced(bool on) { reduced_ = on; }
    bool reduced() const { return reduced_; }
    // Bright strikes in one showing.
    int strikes() const { return reduced_ ? 1 : 2; }

    // The envelope, 0..1, at a time since the strike began (scaled seconds).
    static float envelope(float t, bool reduced = false);

  private:
    // Hidden for less than this, it is still the same strike.
    static constexpr double REJOIN_SECONDS = 0.05;

    struct Faded {
        engine::SpriteRenderer* sprite;
        float alpha;
    };
    void collect(engine::GameObject& obj);
    void apply();

    std::vector<Faded> sprites_;
    float age_ = 0;
    double hiddenAt_ = -1;
    bool reduced_ = false;
};
