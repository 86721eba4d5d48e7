/*
 * Gathers the particle systems of its object tree once at start, then checks each frame whether
 * they have all stopped or the time is up. Systems added after start are not watched.
 */
#include "battle/fx/DestroyWhenStopped.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

void DestroyWhenStopped::readFields(const engine::FieldReader& r) {
    r.read("maxSeconds", maxSeconds);
}

void DestroyWhenStopped::start() {
    collect(*gameObject());
}

void DestroyWhenStopped::collect(engine::GameObject& obj) {
    for (const auto& c : obj.components()) {
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(c.get())) systems_.push_back(ps);
    }
    for (engine::Transform* child : obj.transform().children()) collect(*child->gameObject());
}

bool DestroyWhenStopped::allStopped() const {
    for (const engine::ParticleSystem* ps : systems_) {
        if (!ps->isStopped()) return false;
    }
    // An empty list counts as stopped, so an object without particle systems is destroyed on its
    // first update.
    return true;
}

void DestroyWhenStopped::update() {
    if (done_) return;
    age_ += engine().time().deltaTime();
    if (!allStopped() && age_ < maxSeconds) return;
    done_ = true;
    engine().destroy(gameObject());
}
