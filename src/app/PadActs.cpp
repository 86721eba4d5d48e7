/*
 * Turns a button's name into a press and a release pushed onto SDL's event queue. Both methods
 * look the name up in one table, so knows() accepts exactly the names that press() can send.
 */
#include "app/PadActs.h"

#include <SDL.h>

#include "engine/device/Log.h"

namespace {

struct Named {
    const char* name;
    SDL_GameControllerButton button;
};

constexpr Named BUTTONS[] = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},
    {"y", SDL_CONTROLLER_BUTTON_Y},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

const Named* find(const std::string& name) {
    for (const Named& n : BUTTONS) {
        if (name == n.name) return &n;
    }
    return nullptr;
}

}  // namespace

bool PadActs::knows(const std::string& button) {
    return find(button) != nullptr;
}

bool PadActs::press(const std::string& button) {
    const Named* n = find(button);
    if (!n) return false;
    // Down goes before up, so one call makes a whole press and leaves nothing held.
    for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = static_cast<Uint8>(n->button);
        e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // Only a negative result is an error; SDL returns 0 when an event filter drops the event,
        // and the loop then goes on.
        if (SDL_PushEvent(&e) < 0) {
            engine::Log::line("sim: pad presses need a window");
            return false;
        }
    }
    return true;
}
