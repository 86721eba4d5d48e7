#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/physics/ContactListener.h"

// Developers' demo: tells on the platform log when its object starts and stops touching
// another one (once per touch, not every physics step).
class DemoReporter : public engine::Behaviour, public engine::ContactListener {
public:
    void onContactStay(engine::Collider& self, engine::Collider& other) override;
    void onContactExit(engine::Collider& self, engine::Collider& other) override;

private:
    std::vector<const engine::Collider*> touching_;
};
