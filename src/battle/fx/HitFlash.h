#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}
class Enemy;

// Makes a hit read: when its Enemy's life drops, the enemy's sprite flashes toward warm white for
// "seconds", and while the light stays on it keeps a faint amber glow ("hold", "holdColor"): a
// faint white over a dark silhouette only greys it, a faint amber looks sunlit. Multiplying a
// sprite's colour can only darken it, so the flash is an overlay of the sprite's white silhouette
// ("overlay", a SpriteRenderer under "Sprites", drawn over the "base" sprite it copies and never
// more opaque than it). A held beam flashes again every "repeat" seconds at most: a bright flash
// more than about three times a second is hard on the eyes, and a steady strobe stops reading as
// hits. A kill always flashes. With flashing reduced, each flash asks the battle's FlashLimiter
// (skipped when it says no) and the overlay keeps its share of brightness. Reads the enemy, never
// writes it.
class HitFlash : public engine::Behaviour {
  public:
    engine::SpriteRenderer* base = nullptr;
    engine::SpriteRenderer* overlay = nullptr;
    engine::Color color{1.0f, 0.96f, 0.86f, 1.0f};
    engine::Color holdColor{1.0f, 0.8f, 0.45f, 1.0f};
    float seconds = 0.08f;
    float peak = 0.85f;
    float hold = 0.18f;
    float repeat = 0.4f;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;

    // The overlay's strength (0..1) before the sprite's own alpha is applied.
    float level() const;
    // Whether the last flash began (and the overlay is held) at reduced contrast.
    bool dimmed() const { return contrast_ < 1.0f; }

  private:
    // How long a hit counts as "the light is still on" after it lands.
    static constexpr float HIT_GAP = 0.12f;
    // How long the held glow takes to die away once the light has left.
    static constexpr float HOLD_FADE = 0.15f;
    // Long ago: nothing has happened yet.
    static constexpr float NEVER = 1e6f;

    void noteLife();
    bool allowed();
    void apply();

    Enemy* enemy_ = nullptr;
    int lastHp_ = 0;
    float sinceFlash_ = NEVER, sinceHit_ = NEVER;
    float contrast_ = 1.0f;
};
