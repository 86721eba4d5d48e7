/*
 * Waits for the Enemy on the same object to die, then makes one burst at its position and scales
 * it to the creature's size. Without an Enemy it does nothing.
 */
#include "battle/fx/DeathPop.h"

#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Particles keep their size under a scaled emitter (only their paths scale), so a bigger pop
// grows its particles too.
void growParticles(engine::GameObject& obj, float k) {
    for (const auto& c : obj.components()) {
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(c.get())) {
            ps->startSize *= k;
            ps->endSize *= k;
        }
    }
    for (engine::Transform* child : obj.transform().children()) {
        growParticles(*child->gameObject(), k);
    }
}

}  // namespace

void DeathPop::readFields(const engine::FieldReader& r) {
    r.read("burst", burst);
    r.read("size", size);
}

void DeathPop::start() {
    enemy_ = gameObject()->getComponent<Enemy>();
}

void DeathPop::update() {
    if (popped_ || !enemy_ || enemy_->enemyState != Enemy::EnemyState::Dead) return;
    // Set before the burst is made, so a template that fails to load is not tried again every
    // frame.
    popped_ = true;
    pop();
}

void DeathPop::pop() {
    engine::Vec3 at = transform().position();
    engine::GameObject* fx = engine().instantiate(burst, {at.x, at.y, 0});
    if (!fx) return;
    fx->transform().setLocalScale({size, size, 1});
    // The root's scale stretches only the paths; at size 2 this doubles the start and end sizes of
    // the particles throughout the tree.
    growParticles(*fx, size);
}
