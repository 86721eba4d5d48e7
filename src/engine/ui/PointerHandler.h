#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// What a UI component answers to. The event system sends each kind of event to the
// nearest handler of that kind at or above the graphic that was hit: a press on a button
// inside a scroll view goes to the button, a drag from it to the scroll view.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    // A handler that is not interactable receives nothing, yet still takes the hit: the
    // pointer never falls through a disabled button to what lies below.
    virtual bool interactable() const { return true; }

    virtual bool handlesPress() const { return false; }
    virtual bool handlesDrag() const { return false; }
    virtual bool handlesScroll() const { return false; }
    virtual bool handlesFocus() const { return false; }

    virtual void pointerDown(const PointerEvent&) {}
    // The pressed pointer moved onto (true) or off (false) this handler.
    virtual void pointerInside(bool) {}
    virtual void pointerUp(const PointerEvent&) {}
    // Released over the handler it was pressed on, without a drag in between.
    virtual void pointerClick(const PointerEvent&) {}

    virtual void beginDrag(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    virtual void endDrag(const PointerEvent&) {}

    // Wheel notches; positive turns away from the user (scrolls toward the top).
    virtual void scroll(const PointerEvent&, float) {}

    virtual void focusGained() {}
    virtual void focusLost() {}
};

}  // namespace engine
