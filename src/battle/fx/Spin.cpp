/*
 * Adds speed times the frame's time to the local rotation and wraps it with fmod, so 350 plus 20
 * becomes 10, while a negative angle keeps its sign.
 */
#include "battle/fx/Spin.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"

void Spin::readFields(const engine::FieldReader& r) {
    r.read("speed", speed);
}

void Spin::update() {
    float deg = transform().localRotation() + speed * engine().time().deltaTime();
    transform().setLocalRotation(std::fmod(deg, 360.0f));
}
