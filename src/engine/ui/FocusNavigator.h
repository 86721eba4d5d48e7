#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Renderer.h"

namespace engine {

class Engine;
class EventSystem;
class GameObject;
class Input;
class ScrollView;

// Menus by gamepad or arrow keys. The focusable controls are those a tap could press right
// now: an interactable press handler whose centre a tap would reach (a dialog's blocker
// hides what lies under it). The arrows move the focus to the nearest control that way by
// their screen rectangles (on a new screen the first step shows the topmost control; left
// and right on a focused slider step its value instead),
// confirm taps the focused control at its centre, back taps the
// topmost reachable button marked backKey (with none, the screen's BackKeyHandler answers),
// pause the one marked pauseKey, menu the one marked menuKey (with none, it goes back).
// While a text field is being edited, back only ends the edit (as a phone's back first
// closes its keyboard); the next back leaves. A row of a
// scroll list counts while scrolled out of view (when the list itself is within reach): stepping
// onto it scrolls it into view. When the focused control goes out of reach and a control marked
// FocusStart is within reach, the focus moves there at once, and back when those go away. The focus
// only shows once such input came (the first step only reveals it) and a touch or click hides it.
// A screen whose own play takes the pad's buttons (the battle, while the Sun turns) calls
// holdOnly() on each frame: steps and confirm are ignored then, back and pause still work.
// A service; the highlight is drawn by FocusHighlight.
class FocusNavigator {
  public:
    enum class Direction { Up, Down, Left, Right };
    struct Target {
        GameObject* object = nullptr;
        DesignRect rect;
        ScrollView* scroll = nullptr;  // the list the control scrolls in, if any
        bool hidden = false;           // scrolled out of the list's view
    };

    FocusNavigator(Engine& engine, EventSystem& events) : engine_(engine), events_(events) {}
    // Registers the service and runs pump() on the input hook after what it already does
    // (install the UI input bridge first).
    void install(Input& input);
    void pump(const Input& input);
    void step(NavEvent::Type type);

    std::vector<Target> targets() const;
    void move(Direction d);
    bool confirm();
    bool back();
    bool pause();
    bool menu();

    GameObject* focused() const { return focus_.get(); }
    // The focused control's rectangle, once it shows; empty otherwise.
    DesignRect shownRect() const;
    bool shown() const { return !shownRect().empty(); }
    void hide() { shown_ = false; }
    void holdOnly() { holdOnlyAsked_ = true; }

    // The index of the rectangle nearest `from` in direction `d` (its centre past from's
    // edge that way; distance across, centre to centre, counts double), or -1.
    static int pick(const DesignRect& from, Direction d, const std::vector<DesignRect>& rects);

  private:
    // Where the focused control is, if a tap could reach it now.
    bool findFocused(const std::vector<Target>& all, DesignRect& rect) const;
    // Puts the focus on a reachable control when it has none; false when there is none.
    bool settle(const std::vector<Target>& all);
    bool settleInView(const std::vector<Target>& all);
    // Follows a FocusStart, or returns from one, when the focused control went out of reach.
    void follow();
    void focusOn(const Target& t);
    bool reachable(const ScrollView& list) const;
    bool stepSlider(Direction d);
    enum class Key { Back, Pause, Menu };
    bool tapKeyButton(Key key);
    // The text field being edited, if any.
    GameObject* editedField() const;
    bool endEdit();
    bool screenBack();
    void tap(const DesignRect& r);

    Engine& engine_;
    EventSystem& events_;
    Ref<GameObject> focus_, returnTo_;
    DesignRect lastRect_;
    bool shown_ = false, holdOnly_ = false, holdOnlyAsked_ = false;
    bool editing_ = false;  // a field was being edited as the last frame's input ended
};

}  // namespace engine
