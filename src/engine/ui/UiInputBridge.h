#pragma once

namespace engine {

class Engine;
class EventSystem;
class Input;

// Hands each frame's touches, mouse, wheel, typed text and editing keys from the Input
// service to the UI's event system, and the event system's text-field focus back to Input
// (on-screen keyboard, IME placement). Only the primary pointer drives the UI.
class UiInputBridge {
  public:
    // Runs pump() on the engine's input hook, after whatever the hook already does (install
    // Input first, so its frame lists are ready).
    static void install(Engine& engine, Input& input, EventSystem& events);
    static void pump(const Input& input, EventSystem& events);
};

}  // namespace engine
