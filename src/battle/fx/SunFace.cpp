/*
 * Places the object afresh each frame from its parent: faceAngle reduces the parent's rotation to
 * a small capped angle, and place uses that for both the offset from the parent's centre and the
 * object's rotation.
 */
#include "battle/fx/SunFace.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {
constexpr float DEG_TO_RAD = 3.14159265f / 180.0f;
}

void SunFace::readFields(const engine::FieldReader& r) {
    r.read("drop", drop);
    r.read("follow", follow);
    r.read("maxTurn", maxTurn);
}

float SunFace::faceAngle(float sunDeg) const {
    // The remainder lies in -180..180, so 350 counts as -10 and gives -6 at follow 0.6, while 90
    // gives 54 and is capped at 35.
    float a = std::remainder(sunDeg, 360.0f);
    return std::clamp(a * follow, -maxTurn, maxTurn);
}

void SunFace::place() {
    engine::Transform* sun = transform().parent();
    if (!sun) return;
    float angle = faceAngle(sun->rotation());
    float rad = angle * DEG_TO_RAD;
    engine::Vec3 c = sun->position();
    transform().setPosition({c.x + drop * std::sin(rad), c.y - drop * std::cos(rad), c.z});
    transform().setRotation(angle);
}
