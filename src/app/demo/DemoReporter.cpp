/*
 * Turns the contact calls of the physics step into one log line per touch and one per parting,
 * with touching_ as the memory between the calls.
 */
#include "app/demo/DemoReporter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/physics/Collider.h"

namespace {
std::string nameOf(const engine::Collider& c) {
    return c.gameObject() ? c.gameObject()->name() : c.tag();
}
}  // namespace

void DemoReporter::onContactStay(engine::Collider&, engine::Collider& other) {
    // A lasting contact calls this again and again; one already listed was logged before.
    if (std::find(touching_.begin(), touching_.end(), &other) != touching_.end()) return;
    touching_.push_back(&other);
    engine::Log::line(fmt::format("{:.2f}s {} touches {}", engine().sceneTime(),
                                  gameObject()->name(), nameOf(other)));
}

void DemoReporter::onContactExit(engine::Collider&, engine::Collider& other) {
    // Forgotten here, so the next contact with it is logged anew.
    std::erase(touching_, &other);
    engine::Log::line(fmt::format("{:.2f}s {} leaves {}", engine().sceneTime(),
                                  gameObject()->name(), nameOf(other)));
}
