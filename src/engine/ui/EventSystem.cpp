/*
 * Turns pointer, wheel and text input into calls on the handler components under the pointer.
 * pointerDown picks the press, drag and focus handlers once and stores them; pointerMove and
 * pointerUp work on those stored handles until the release or cancel clears them. Handles hold
 * weak references, so a component that dies in mid-press reads as null. Typed text skips the hit
 * test and goes to the handler changeFocus last stored.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextInputTarget.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

namespace {

bool inside(const DesignRect& clip, Vec2 p) {
    return clip.empty() ||
           (p.x >= clip.x && p.x <= clip.x + clip.w && p.y >= clip.y && p.y <= clip.y + clip.h);
}

}  // namespace

// A handle to a freed component, one off its object or one whose object is marked destroyed reads
// as null, the same as an empty handle.
PointerHandler* EventSystem::Handle::get() const {
    auto c = owner.lock();
    if (!c || !c->gameObject() || c->gameObject()->isDestroyed()) return nullptr;
    return handler;
}

void EventSystem::install() {
    engine_.services().set<EventSystem>(this);
}

GameObject* EventSystem::raycast(Vec2 pos) const {
    GameObject* hit = nullptr;
    UiTraversal::walk(engine_, [&](GameObject& obj, const UiFrame& frame, const DesignRect& clip) {
        for (const auto& c : obj.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->enabled() && g->raycastTarget() && inside(clip, pos) &&
                frame.contains(pos)) {
                hit = &obj;  // later in drawing order means on top
            }
        }
    });
    return hit;
}

bool EventSystem::handles(const PointerHandler& h, Kind kind) {
    switch (kind) {
        case Kind::Press:
            return h.handlesPress();
        case Kind::Drag:
            return h.handlesDrag();
        case Kind::Scroll:
            return h.handlesScroll();
        case Kind::Focus:
            return h.handlesFocus();
    }
    return false;
}

// Climbs from the hit object to the root, so a press on a label inside a button reaches the
// button. The wheel passes by a button that handles no scrolling and climbs on to a scroll view
// above it. A null hit gives an empty handle.
EventSystem::Handle EventSystem::find(GameObject* hit, Kind kind) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && c->enabled() && handles(*h, kind)) {
                if (!h->interactable()) return {};
                return {c, h};
            }
        }
    }
    return {};
}

// The delta runs from lastPos_, so this must be called before lastPos_ moves: from (100, 50) to
// (104, 50) gives (4, 0).
UiPointerEvent EventSystem::event(Vec2 pos) const {
    return {pos, pos - lastPos_, pressPos_, pointerId_};
}

void EventSystem::pointerDown(Vec2 pos, int pointerId) {
    if (pressed_) return;  // one pointer at a time; a second finger is ignored
    GameObject* hit = raycast(pos);
    pressed_ = true;
    dragging_ = false;
    pointerId_ = pointerId;
    pressPos_ = lastPos_ = pos;
    press_ = find(hit, Kind::Press);
    drag_ = find(hit, Kind::Drag);
    // A press where no focus handler is found drops the current focus.
    changeFocus(find(hit, Kind::Focus));
    inside_ = press_.get() != nullptr;
    if (PointerHandler* h = press_.get()) h->pointerDown(event(pos));
}

void EventSystem::pointerMove(Vec2 pos, int pointerId) {
    if (!pressed_ || pointerId != pointerId_) return;
    UiPointerEvent e = event(pos);
    lastPos_ = pos;
    if (PointerHandler* h = press_.get()) {
        bool now = find(raycast(pos), Kind::Press) == press_;
        if (now != inside_) h->pointerInside(now);
        inside_ = now;
    }
    PointerHandler* d = drag_.get();
    // The distance counts from the press, not the last move, so three moves of 4 pixels the same
    // way start a drag at 12.
    if (!dragging_ && d && (pos - pressPos_).length() >= DRAG_THRESHOLD) {
        dragging_ = true;
        // A handler that takes both press and drag keeps its press and gets pointerUp at the
        // release.
        if (PointerHandler* h = press_.get(); h && h != d) {
            h->pointerUp(e);
            press_ = {};
        }
        d->beginDrag(e);
    }
    if (dragging_ && d) d->drag(e);
}

void EventSystem::pointerUp(Vec2 pos, int pointerId) {
    if (!pressed_ || pointerId != pointerId_) return;
    UiPointerEvent e = event(pos);
    pressed_ = false;
    // The state is copied out and cleared first, so a handler called below finds no press in
    // progress and may start a new one.
    Handle press = press_, drag = drag_;
    bool dragged = dragging_;
    press_ = drag_ = {};
    dragging_ = false;
    if (PointerHandler* h = press.get()) {
        h->pointerUp(e);
        if (!dragged && find(raycast(pos), Kind::Press) == press) h->pointerClick(e);
    }
    if (PointerHandler* d = drag.get(); d && dragged) d->endDrag(e);
}

void EventSystem::cancel() {
    if (!pressed_) return;
    UiPointerEvent e = event(lastPos_);
    if (PointerHandler* h = press_.get()) h->pointerUp(e);
    if (PointerHandler* d = drag_.get(); d && dragging_) d->endDrag(e);
    pressed_ = dragging_ = false;
    press_ = drag_ = {};
}

void EventSystem::wheel(Vec2 pos, float notches) {
    if (PointerHandler* h = find(raycast(pos), Kind::Scroll).get()) {
        h->scroll({pos, {0, 0}, pos, 0}, notches);
    }
}

GameObject* EventSystem::focused() const {
    PointerHandler* h = focus_.get();
    return h ? focus_.owner.lock()->gameObject() : nullptr;
}

void EventSystem::setFocus(GameObject* obj) {
    changeFocus(find(obj, Kind::Focus));
}

void EventSystem::changeFocus(const Handle& to) {
    bool moved = !(to == focus_);
    if (moved) {
        Handle old = focus_;
        // Stored before the callbacks, so focusLost already sees the new focus; focus_ is read
        // again afterwards in case focusLost changed it.
        focus_ = to;
        if (PointerHandler* h = old.get()) h->focusLost();
        if (PointerHandler* h = focus_.get()) h->focusGained();
    }
    // Also catches a focused field that was destroyed: the keyboard must still go away.
    GameObject* f = focused();
    bool want = f != nullptr;
    // Going from one field straight to another tells the listener again, as the rect differs;
    // focusing the same field twice does not.
    if (want == textInputOn_ && !(want && moved)) return;
    textInputOn_ = want;
    if (textInputListener_) {
        textInputListener_(want, f ? UiFrame::of(*f).screenRect() : DesignRect{});
    }
}

void EventSystem::textInput(const std::string& utf8) {
    if (auto* t = dynamic_cast<TextInputTarget*>(focus_.get())) t->textInput(utf8);
}

void EventSystem::textEditing(const std::string& utf8, int cursor) {
    if (auto* t = dynamic_cast<TextInputTarget*>(focus_.get())) t->textEditing(utf8, cursor);
}

void EventSystem::key(UiKey k) {
    if (auto* t = dynamic_cast<TextInputTarget*>(focus_.get())) t->key(k);
}

}  // namespace engine
