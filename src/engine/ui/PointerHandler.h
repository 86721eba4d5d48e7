#pragma once

#include "engine/ui/UiPointerEvent.h"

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

    virtual void pointerDown(const UiPointerEvent&) {}
    // The pressed pointer moved onto (true) or off (false) this handler.
    virtual void pointerInside(bool) {}
    virtual void pointerUp(const UiPointerEvent&) {}
    // Released over the handler it was pressed on, without a drag in between.
    virtual void pointerClick(const UiPointerEvent&) {}

    virtual void beginDrag(const UiPointerEvent&) {}
    virtual void drag(const UiPointerEvent&) {}
    virtual void endDrag(const UiPointerEvent&) {}

    // Wheel notches; positive turns away from the user (scrolls toward the top).
    virtual void scroll(const UiPointerEvent&, float) {}

    virtual void focusGained() {}
    virtual void focusLost() {}
};

}  // namespace engine
