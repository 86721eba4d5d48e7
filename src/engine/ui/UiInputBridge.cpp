/*
 * Passes collected input on to the EventSystem and carries its requests for text input back to
 * Input. install connects both directions once, and pump then runs from the engine's input hook,
 * forwarding pointer events first, then text, then keys. Order is kept within each queue but not
 * between them.
 */
#include "engine/ui/UiInputBridge.h"

#include <SDL_keycode.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Keys without an editing role give nullopt and are dropped by pump; typed characters travel as
// text events instead.
std::optional<UiKey> uiKey(int sdlKey) {
    switch (sdlKey) {
        case SDLK_BACKSPACE:
            return UiKey::Backspace;
        case SDLK_DELETE:
            return UiKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return UiKey::Enter;
        case SDLK_ESCAPE:
            return UiKey::Escape;
        case SDLK_LEFT:
            return UiKey::Left;
        case SDLK_RIGHT:
            return UiKey::Right;
        case SDLK_HOME:
            return UiKey::Home;
        case SDLK_END:
            return UiKey::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

void UiInputBridge::install(Engine& engine, Input& input, EventSystem& events) {
    // The earlier hook is copied and called first, so installing adds to it. A second install
    // would deliver every event twice.
    auto before = engine.hooks().input;
    // Both objects are captured by reference and must outlive the hook and the listener below.
    engine.hooks().input = [before, &input, &events](Engine& e) {
        if (before) before(e);
        pump(input, events);
    };
    events.setTextInputListener([&input](bool active, DesignRect area) {
        if (active) {
            input.startTextInput(area);
        } else {
            input.stopTextInput();
        }
    });
}

void UiInputBridge::pump(const Input& input, EventSystem& events) {
    for (const PointerEvent& p : input.pointerEvents()) {
        // Only the primary pointer drives the UI; events from others are skipped.
        if (!p.primary) continue;
        switch (p.type) {
            case PointerEvent::Type::Down:
                events.pointerDown(p.pos, p.pointer);
                break;
            case PointerEvent::Type::Move:
                events.pointerMove(p.pos, p.pointer);
                break;
            case PointerEvent::Type::Up:
                events.pointerUp(p.pos, p.pointer);
                break;
            case PointerEvent::Type::Wheel:
                events.wheel(p.pos, p.wheel.y);
                break;
        }
    }
    for (const TextEvent& t : input.textEvents()) {
        if (t.type == TextEvent::Type::Input) {
            events.textInput(t.text);
        } else {
            events.textEditing(t.text, t.start);
        }
    }
    for (const KeyEvent& k : input.keyEvents()) {
        // Editing acts on the press, so releases are ignored.
        if (!k.down) continue;
        if (auto key = uiKey(k.key)) events.key(*key);
    }
}

}  // namespace engine
