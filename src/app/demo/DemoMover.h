#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

// Developers' demo: walks its object through waypoints with a looping tween sequence.
class DemoMover : public engine::Behaviour {
public:
    std::vector<engine::Vec3> waypoints;
    float stepSeconds = 1.0f;
    float spin = 0.0f;  // degrees per leg

    void readFields(const engine::FieldReader& r) override;
    void start() override;
};
