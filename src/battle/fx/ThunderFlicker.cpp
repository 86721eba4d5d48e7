#include "battle/fx/ThunderFlicker.h"

#include <array>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

struct Key {
    float t, level;
};
// Two strikes in half a second, then an afterglow until the game hides it.
constexpr std::array<Key, 7> KEYS{{{0.0f, 1.0f},
                                   {0.05f, 0.55f},
                                   {0.09f, 0.2f},
                                   {0.13f, 0.85f},
                                   {0.2f, 0.5f},
                                   {0.35f, 0.3f},
                                   {0.6f, 0.2f}}};

}  // namespace

float ThunderFlicker::envelope(float t) {
    if (t <= KEYS.front().t) return KEYS.front().level;
    for (size_t i = 1; i < KEYS.size(); ++i) {
        if (t < KEYS[i].t) {
            const Key& a = KEYS[i - 1];
            const Key& b = KEYS[i];
            return engine::lerp(a.level, b.level, (t - a.t) / (b.t - a.t));
        }
    }
    return KEYS.back().level;
}

void ThunderFlicker::awake() {
    collect(*gameObject());
    apply();
}

void ThunderFlicker::collect(engine::GameObject& obj) {
    for (const auto& c : obj.components()) {
        if (auto* s = dynamic_cast<engine::SpriteRenderer*>(c.get())) {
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
    if (hiddenAt_ < 0 || now - hiddenAt_ > REJOIN_SECONDS) age_ = 0;
    apply();
}

void ThunderFlicker::update() {
    age_ += engine().time().deltaTime();
    apply();
}

void ThunderFlicker::apply() {
    float level = envelope(age_);
    for (const Faded& f : sprites_) {
        engine::Color c = f.sprite->color();
        c.a = f.alpha * level;
        f.sprite->setColor(c);
    }
}
