#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace engine {
class Button;
}

// What every screen's headless presses share: finding the screen's controller, pressing a
// button as a finger would (only one that is shown and usable), and saying so when not.
namespace simpress {

template <class T>
T* controller(engine::Engine& e) {
    for (const auto& o : e.objects()) {
        if (o->isDestroyed()) continue;
        if (auto* c = o->getComponent<T>()) return c;
    }
    return nullptr;
}

bool press(engine::Button* b, const std::string& what);
bool noControl(const std::string& action);
// A row index as a press names it: up to five digits.
bool isRowNumber(std::string_view row);

}  // namespace simpress
