/*
 * Routes SDL controller events through one entry point, which passes each to a device, button or
 * axis handler. The button and axis handlers update per-pad state keyed by joystick instance id;
 * the hold is then recomputed over the pads together, while menu steps are pushed at once as
 * single events. Opening and closing go through a replaceable pair of callbacks, and the set of
 * opened ids decides what gets closed on removal, on a change of callbacks or at destruction.
 */
#include "engine/input/SdlPadTranslator.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/device/Log.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

bool isFace(Uint8 b) {
    return b == SDL_CONTROLLER_BUTTON_A || b == SDL_CONTROLLER_BUTTON_B ||
           b == SDL_CONTROLLER_BUTTON_X || b == SDL_CONTROLLER_BUTTON_Y;
}

// The menu step a button gives when it goes down, if any.
bool navOf(Uint8 b, NavEvent::Type& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = NavEvent::Type::Confirm;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = NavEvent::Type::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = NavEvent::Type::Menu;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = NavEvent::Type::Pause;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = NavEvent::Type::Up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = NavEvent::Type::Down;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = NavEvent::Type::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = NavEvent::Type::Right;
            return true;
        default:
            return false;
    }
}

SdlPadTranslator::Devices sdlDevices() {
    // SDL names a pad by device index only when it is added; later events carry the instance id,
    // so that is what the open hands back. The -1 makes added() drop the pad.
    return {[](int index) -> SDL_JoystickID {
                SDL_GameController* c = SDL_GameControllerOpen(index);
                if (!c) {
                    Log::line(std::string("gamepad did not open: ") + SDL_GetError());
                    return -1;
                }
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            },
            [](SDL_JoystickID instance) {
                if (SDL_GameController* c = SDL_GameControllerFromInstanceID(instance)) {
                    SDL_GameControllerClose(c);
                }
            }};
}

}  // namespace

SdlPadTranslator::SdlPadTranslator() : devices_(sdlDevices()) {}

SdlPadTranslator::~SdlPadTranslator() {
    closeAll();
}

void SdlPadTranslator::closeAll() {
    if (devices_.close) {
        for (SDL_JoystickID id : opened_) devices_.close(id);
    }
    opened_.clear();
    pads_.clear();
}

void SdlPadTranslator::added(int deviceIndex) {
    if (!devices_.open) return;
    SDL_JoystickID id = devices_.open(deviceIndex);
    if (id < 0) return;
    // SDL counts opens of the same controller, so a repeated open must be matched by its own
    // close, or the pad would stay open after removed().
    if (!opened_.insert(id).second) {
        devices_.close(id);  // told twice about one pad: keep a single open
        return;
    }
    Log::line("gamepad connected");
}

void SdlPadTranslator::removed(SDL_JoystickID instance, Input& input) {
    // The state goes before the hold is recomputed, or a pad unplugged with a button down would
    // keep the hold on.
    pads_.erase(instance);
    stickX_.erase(instance);
    stickY_.erase(instance);
    if (opened_.erase(instance) > 0) {
        if (devices_.close) devices_.close(instance);
        Log::line("gamepad gone");
    }
    updateHeld(input);
}

void SdlPadTranslator::updateHeld(Input& input) const {
    bool any = false;
    for (const auto& p : pads_) any = any || holds(p.second);
    input.setPadHeld(any);
}

void SdlPadTranslator::button(const SDL_ControllerButtonEvent& b, Input& input) {
    Pad& pad = pads_[b.which];
    bool down = b.type == SDL_CONTROLLERBUTTONDOWN;
    if (isFace(b.button)) {
        // A is bit 0 and B is bit 1: with both down buttons is 3, and releasing A leaves 2, so the
        // hold lasts until the last face button is up.
        uint32_t bit = 1u << b.button;
        pad.buttons = down ? pad.buttons | bit : pad.buttons & ~bit;
        updateHeld(input);
    }
    NavEvent::Type nav;
    if (down && navOf(b.button, nav)) input.pushNav({nav});
}

void SdlPadTranslator::stick(Pad& pad, SDL_JoystickID which, Input& input) {
    int x = stickX_[which], y = stickY_[which];
    int far = std::max(std::abs(x), std::abs(y));
    if (pad.stickOut) {
        pad.stickOut = far > STICK_OFF;
        return;
    }
    // For example, x 21000 with y -5000 gives far 21000 and one Right; at 15000 the stick still
    // counts as out, and at 12000 it rearms without a step.
    if (far <= STICK_ON) return;
    pad.stickOut = true;
    // On an exact diagonal the sideways step wins. SDL's y grows downwards, so a negative value
    // means up.
    bool across = std::abs(x) >= std::abs(y);
    NavEvent::Type t = across ? (x < 0 ? NavEvent::Type::Left : NavEvent::Type::Right)
                              : (y < 0 ? NavEvent::Type::Up : NavEvent::Type::Down);
    input.pushNav({t});
}

void SdlPadTranslator::axis(const SDL_ControllerAxisEvent& a, Input& input) {
    Pad& pad = pads_[a.which];
    switch (a.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
            bool& t =
                a.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? pad.leftTrigger : pad.rightTrigger;
            // Between the two thresholds the earlier state stands: 12001 starts a hold, 9000 keeps
            // it, 7999 ends it, and 9000 after that does not start a new one.
            t = t ? a.value >= TRIGGER_OFF : a.value > TRIGGER_ON;
            updateHeld(input);
            return;
        }
        case SDL_CONTROLLER_AXIS_LEFTX:
            // An event carries a single axis, so its value is stored for stick() to weigh against
            // the last known value of the other.
            stickX_[a.which] = a.value;
            stick(pad, a.which, input);
            return;
        case SDL_CONTROLLER_AXIS_LEFTY:
            stickY_[a.which] = a.value;
            stick(pad, a.which, input);
            return;
        default:
            return;
    }
}

bool SdlPadTranslator::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            added(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            removed(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            button(e.cbutton, input);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axis(e.caxis, input);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
