#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

// A mouse or touch event, in design pixels. The mouse is pointer 0, fingers 1, 2, ...;
// `primary` marks the mouse and the first finger down (what taps and holds follow).
struct PointerEvent {
    enum class Type { Down, Up, Move, Wheel };
    Type type = Type::Move;
    Vec2 pos;
    Vec2 wheel;  // Wheel only: scroll amount, y positive away from the user
    int pointer = 0;
    bool primary = true;
};

// Typed text (Input) or the IME's composition under way (Editing: the whole composition
// text, with the cursor at `start` and `length` characters selected).
struct TextEvent {
    enum class Type { Input, Editing };
    Type type = Type::Input;
    std::string text;
    int start = 0, length = 0;
};

// A keyboard key by SDL_Keycode, for text fields (Backspace, Return, arrows ...).
struct KeyEvent {
    int key = 0;
    bool down = true;
    bool repeat = false;
    int modifiers = 0;  // SDL_Keymod bits
};

// A menu step from a gamepad (or the arrow keys): move the focus, confirm, go back, pause.
struct NavEvent {
    enum class Type { Up, Down, Left, Right, Confirm, Back, Pause, Menu };
    Type type = Type::Confirm;
};

}  // namespace engine
