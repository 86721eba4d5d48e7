#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/UiKey.h"
#include "engine/ui/UiPointerEvent.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class PointerHandler;

// Routes the pointer, the wheel and typed text to UI elements. A service
// (engine.services().set<EventSystem>(&events)), fed by the input layer with design-pixel
// positions, or straight by tests.
//
// Hit test: of the active graphics with raycastTarget on, the last drawn whose rect (inside
// any masks above it) holds the point wins, and blocks everything under it. Its nearest
// handler of each kind then gets the event; a handler that is not interactable takes the
// hit and ignores it, so a disabled button is never clicked through.
// A click is a release over the handler that took the press; leaving it while pressed shows
// it released, coming back shows it pressed again. Moving DRAG_THRESHOLD pixels hands the
// press to the nearest drag handler (a scroll view) and the click is off.
class EventSystem {
  public:
    static constexpr float DRAG_THRESHOLD = 10.0f;

    explicit EventSystem(Engine& engine) : engine_(engine) {}
    void install();

    void pointerDown(Vec2 pos, int pointerId = 0);
    void pointerMove(Vec2 pos, int pointerId = 0);
    void pointerUp(Vec2 pos, int pointerId = 0);
    // Wheel notches at the pointer's position; positive scrolls toward the top.
    void wheel(Vec2 pos, float notches);
    // Cancels a press in progress with no click (the app lost focus, a scene change).
    void cancel();

    void textInput(const std::string& utf8);
    void textEditing(const std::string& utf8, int cursor);
    void key(UiKey k);

    // The object of the graphic the pointer would hit; null over nothing.
    GameObject* raycast(Vec2 pos) const;
    // The press handler a tap at pos would go to; null over nothing or a disabled one.
    PointerHandler* pressHandlerAt(Vec2 pos) const { return find(raycast(pos), Kind::Press).get(); }
    bool pressing() const { return pressed_; }
    // The element taking typed text, or null.
    GameObject* focused() const;
    void setFocus(GameObject* obj);
    // Told when a text field gains or loses focus, with its rect (to start the platform's
    // text input and place the IME window).
    void setTextInputListener(std::function<void(bool active, DesignRect area)> f) {
        textInputListener_ = std::move(f);
    }

  private:
    struct Handle {
        std::weak_ptr<Component> owner;
        PointerHandler* handler = nullptr;
        PointerHandler* get() const;
        bool operator==(const Handle& o) const { return get() == o.get(); }
    };
    enum class Kind { Press, Drag, Scroll, Focus };

    static bool handles(const PointerHandler& h, Kind kind);
    static Handle find(GameObject* hit, Kind kind);
    void changeFocus(const Handle& to);
    UiPointerEvent event(Vec2 pos) const;

    Engine& engine_;
    bool pressed_ = false, dragging_ = false, inside_ = false, textInputOn_ = false;
    int pointerId_ = 0;
    Vec2 pressPos_, lastPos_;
    Handle press_, drag_, focus_;
    std::function<void(bool, DesignRect)> textInputListener_;
};

}  // namespace engine
