#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include <SDL.h>

namespace engine {

class Input;

// Turns SDL game-controller events into Input's hold and menu steps. Any face button or a
// trigger pressed past TRIGGER_ON holds (it lets go below TRIGGER_OFF, so a trigger resting
// near the line does not flicker); start pauses; A confirms, B goes back, back opens the menu key's
// panel; the d-pad and the left stick move the focus, the stick once per push past STICK_ON, again
// only after it came back inside STICK_OFF. Pads are opened when SDL reports them and closed when
// they go; a pad that goes while holding lets go.
class SdlPadTranslator {
  public:
    static constexpr int TRIGGER_ON = 12000, TRIGGER_OFF = 8000;
    static constexpr int STICK_ON = 20000, STICK_OFF = 12000;

    // How pads are opened and closed; tests replace SDL's (which needs a real device).
    // open gives the pad's instance id, or -1 when it would not open.
    struct Devices {
        std::function<SDL_JoystickID(int deviceIndex)> open;
        std::function<void(SDL_JoystickID instance)> close;
    };
    SdlPadTranslator();
    explicit SdlPadTranslator(Devices devices) : devices_(std::move(devices)) {}
    void setDevices(Devices devices) {
        closeAll();
        devices_ = std::move(devices);
    }
    ~SdlPadTranslator();
    SdlPadTranslator(const SdlPadTranslator&) = delete;
    SdlPadTranslator& operator=(const SdlPadTranslator&) = delete;

    // True when the event was a controller's (and went to `input`).
    bool handle(const SDL_Event& e, Input& input);
    // Forgets what the pads hold (the window lost focus: the button-up may never come).
    void releaseAll() {
        for (auto& p : pads_) p.second = Pad{};
    }
    // Closes every open pad (before SDL's controller subsystem goes).
    void closeAll();
    int openPads() const { return static_cast<int>(opened_.size()); }

  private:
    struct Pad {
        uint32_t buttons = 0;  // held face buttons, by SDL_GameControllerButton bit
        bool leftTrigger = false, rightTrigger = false;
        bool stickOut = false;
    };

    void button(const SDL_ControllerButtonEvent& b, Input& input);
    void axis(const SDL_ControllerAxisEvent& a, Input& input);
    void stick(Pad& pad, SDL_JoystickID which, Input& input);
    void updateHeld(Input& input) const;
    void added(int deviceIndex);
    void removed(SDL_JoystickID instance, Input& input);
    static bool holds(const Pad& pad) {
        return pad.buttons != 0 || pad.leftTrigger || pad.rightTrigger;
    }

    Devices devices_;
    std::map<SDL_JoystickID, Pad> pads_;
    std::map<SDL_JoystickID, Sint16> stickX_, stickY_;
    std::set<SDL_JoystickID> opened_;
};

}  // namespace engine
