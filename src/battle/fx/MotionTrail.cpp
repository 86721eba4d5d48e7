/*
 * Compares the object's position with that of the frame before and switches its particle system on
 * or off by the speed this gives, after rescaling the particle sizes. awake must run before
 * update, since it stores the unscaled sizes that each rescaling starts from.
 */
#include "battle/fx/MotionTrail.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

void MotionTrail::readFields(const engine::FieldReader& r) {
    r.read("minSpeed", minSpeed);
}

void MotionTrail::awake() {
    particles_ = gameObject()->getComponent<engine::ParticleSystem>();
    last_ = transform().position();
    if (!particles_) return;
    startSize_ = particles_->startSize;
    endSize_ = particles_->endSize;
}

void MotionTrail::update() {
    float dt = engine().time().deltaTime();
    engine::Vec3 now = transform().position();
    engine::Vec3 d = now - last_;
    // Stored before the early return, so a move made while dt is zero is not counted as speed
    // later.
    last_ = now;
    if (!particles_ || dt <= 0) return;
    float scale = std::abs(transform().lossyScale().x);
    particles_->startSize = startSize_ * scale;
    particles_->endSize = endSize_ * scale;
    // With minSpeed 0.5 and dt 0.02 the object must cover more than 0.01 units in x and y; z is
    // ignored.
    bool moving = std::hypot(d.x, d.y) > minSpeed * dt;
    if (moving && !particles_->isEmitting()) {
        particles_->play();
    } else if (!moving && particles_->isEmitting()) {
        particles_->stop();
    }
}
