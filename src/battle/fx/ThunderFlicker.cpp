/*
 * Fades a group of sprites along a keyframed brightness curve. awake gathers the sprites with
 * their alphas, update advances age_, and apply multiplies each stored alpha by the curve's level
 * at that age. onActiveChanged decides whether a new showing restarts the curve or carries on.
 */
#include "battle/fx/ThunderFlicker.h"

#include <array>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

struct Key {
    float t, level;
};
// Two strikes (the second at SECOND_STRIKE), then an afterglow until the game hides it.
constexpr std::array<Key, 7> KEYS{{{0.0f, 1.0f},
                                   {0.05f, 0.55f},
                                   {0.09f, 0.2f},
                                   {ThunderFlicker::SECOND_STRIKE, 0.85f},
                                   {0.2f, 0.5f},
                                   {0.35f, 0.3f},
                                   {0.6f, 0.2f}}};
// Reduced: one strike at half the brightness, dying away without a dip.
constexpr std::array<Key, 4> REDUCED_KEYS{
    {{0.0f, 0.5f}, {0.1f, 0.3f}, {0.35f, 0.15f}, {0.6f, 0.1f}}};

// Linear between the keys on either side of t, and held at the end levels outside them. Key times
// must strictly rise, or the division breaks. In KEYS, t = 0.07 is halfway from 0.55 to 0.2 and
// gives 0.375.
template <size_t N>
float follow(const std::array<Key, N>& keys, float t) {
    if (t <= keys.front().t) return keys.front().level;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].t) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            return engine::lerp(a.level, b.level, (t - a.t) / (b.t - a.t));
        }
    }
    return keys.back().level;
}

}  // namespace

float ThunderFlicker::envelope(float t, bool reduced) {
    return reduced ? follow(REDUCED_KEYS, t) : follow(KEYS, t);
}

void ThunderFlicker::awake() {
    collect(*gameObject());
    apply();
}

void ThunderFlicker::collect(engine::GameObject& obj) {
    for (const auto& c : obj.components()) {
        if (auto* s = dynamic_cast<engine::SpriteRenderer*>(c.get())) {
            // The alpha is read once, here. apply scales this stored value and not the current
            // one, so the fade does not compound from frame to frame.
            sprites_.push_back({s, s->color().a});
        }
    }
    for (engine::Transform* child : obj.transform().children()) collect(*child->gameObject());
}

void ThunderFlicker::onActiveChanged(bool active) {
    double now = engine().time().time();
    if (!active) {
        hiddenAt_ = now;
        return;
    }
    // A gap of 0.02 s keeps age_, one of 0.1 s resets it. A negative hiddenAt_ means it has not
    // been hidden yet.
    if (hiddenAt_ < 0 || now - hiddenAt_ > REJOIN_SECONDS) age_ = 0;
    apply();
}

void ThunderFlicker::update() {
    age_ += engine().time().deltaTime();
    apply();
}

void ThunderFlicker::apply() {
    float level = envelope(age_, reduced_);
    for (const Faded& f : sprites_) {
        engine::Color c = f.sprite->color();
        c.a = f.alpha * level;
        f.sprite->setColor(c);
    }
}
