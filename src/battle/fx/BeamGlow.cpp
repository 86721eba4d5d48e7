/*
 * Makes a sprite breathe by driving its scale and alpha from one sine wave.
 */
#include "battle/fx/BeamGlow.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void BeamGlow::readFields(const engine::FieldReader& r) {
    r.read("period", period);
    r.read("alphaSwing", alphaSwing);
    r.read("widthSwing", widthSwing);
    r.read("swingAxes", swingAxes);
    r.read("phase", phase);
}

void BeamGlow::awake() {
    sprite_ = gameObject()->getComponent<engine::SpriteRenderer>();
    // Each frame is computed from these start values, so the swing cannot build up; a scale set
    // elsewhere later is overwritten.
    baseScale_ = transform().localScale();
    if (sprite_) baseAlpha_ = sprite_->color().a;
}

void BeamGlow::update() {
    if (period <= 0) return;
    phase = std::fmod(phase + engine().time().deltaTime() / period, 1.0f);
    float wave = std::sin(phase * 2.0f * engine::PI);
    engine::Vec3 s = baseScale_;
    // With the defaults, phase 0.25 gives wave 1: x is 1.06 times its start, alpha 1.25 times, and
    // y is unchanged.
    s.x *= 1.0f + widthSwing * swingAxes.x * wave;
    s.y *= 1.0f + widthSwing * swingAxes.y * wave;
    transform().setLocalScale(s);
    if (!sprite_) return;
    engine::Color c = sprite_->color();
    c.a = baseAlpha_ * (1.0f + alphaSwing * wave);
    sprite_->setColor(c);
}
