/*
 * Moves a focus among the pressable controls by key or pad and presses them by sending taps
 * through the EventSystem. At each input hook pump hides the focus on pointer use, lets follow
 * settle it on a new screen, plays the navigation events, then follows again. Targets are rebuilt
 * from the UI tree at every query, while focus_, lastRect_ and returnTo_ remember where the focus
 * is, was and may return to. Typing focus is separate and lives in the EventSystem.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusStart.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInputTarget.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

namespace {

Vec2 centre(const DesignRect& r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

bool inside(const DesignRect& clip, Vec2 p) {
    return clip.empty() ||
           (p.x >= clip.x && p.x <= clip.x + clip.w && p.y >= clip.y && p.y <= clip.y + clip.h);
}

// Reading order: rows from the top, then left to right.
bool readsBefore(const FocusNavigator::Target& a, const FocusNavigator::Target& b) {
    Vec2 ca = centre(a.rect), cb = centre(b.rect);
    // Centres within one pixel in height count as one row: 100.0 and 100.6 are ordered by x.
    if (std::abs(ca.y - cb.y) > 1.0f) return ca.y < cb.y;
    return ca.x < cb.x;
}

bool within(const GameObject* obj, const GameObject& root) {
    for (; obj; obj = obj->transform().parent() ? obj->transform().parent()->gameObject() : nullptr)
        if (obj == &root) return true;
    return false;
}

// The scroll view whose content holds obj, if any.
ScrollView* listOf(GameObject& obj) {
    // The climb starts at the parent, so a scroll view is not its own list. Controls under the
    // view but outside its content do not count.
    for (Transform* t = obj.transform().parent(); t; t = t->parent()) {
        auto* list = t->gameObject()->getComponent<ScrollView>();
        if (list && list->enabled() && list->content() && within(&obj, *list->content()))
            return list;
    }
    return nullptr;
}

}  // namespace

void FocusNavigator::install(Input& input) {
    engine_.services().set<FocusNavigator>(this);
    // The hook already there is kept and runs first. The new one holds this and input by address,
    // so both must outlive it.
    auto before = engine_.hooks().input;
    engine_.hooks().input = [this, before, &input](Engine& e) {
        if (before) before(e);
        pump(input);
    };
}

void FocusNavigator::pump(const Input& input) {
    // A request lasts for one pump and must be made again for the next. While it holds, no focus
    // shows and move and confirm do nothing.
    holdOnly_ = holdOnlyAsked_;
    holdOnlyAsked_ = false;
    if (holdOnly_) shown_ = false;
    for (const PointerEvent& p : input.pointerEvents()) {
        if (p.type == PointerEvent::Type::Down || p.type == PointerEvent::Type::Wheel) {
            shown_ = false;
        }
    }
    // Runs before the steps, so a shown focus has moved to a newly opened screen by the time a key
    // acts on it.
    follow();
    // A keyboard's Escape has already ended the edit by now: it still counts as that back.
    bool wasEditing = editing_;
    for (const NavEvent& n : input.navEvents()) {
        if (n.type == NavEvent::Type::Back && wasEditing) {
            endEdit();
            // Only one Back is spent on the edit; a second one in the same pump goes back for
            // real.
            wasEditing = false;
            continue;
        }
        // While typing, left and right move the caret, not the focus.
        bool sideways = n.type == NavEvent::Type::Left || n.type == NavEvent::Type::Right;
        if (wasEditing && sideways) continue;
        step(n.type);
    }
    follow();
    editing_ = editedField() != nullptr;
}

void FocusNavigator::step(NavEvent::Type type) {
    switch (type) {
        case NavEvent::Type::Up:
            return move(Direction::Up);
        case NavEvent::Type::Down:
            return move(Direction::Down);
        case NavEvent::Type::Left:
            return move(Direction::Left);
        case NavEvent::Type::Right:
            return move(Direction::Right);
        case NavEvent::Type::Confirm:
            confirm();
            return;
        case NavEvent::Type::Back:
            back();
            return;
        case NavEvent::Type::Pause:
            pause();
            return;
        case NavEvent::Type::Menu:
            menu();
            return;
    }
}

std::vector<FocusNavigator::Target> FocusNavigator::targets() const {
    std::vector<Target> found;
    UiTraversal::walk(engine_, [&](GameObject& obj, const UiFrame& frame, const DesignRect& clip) {
        for (const auto& c : obj.components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (!h || !c->enabled() || !h->handlesPress() || !h->interactable()) continue;
            DesignRect r = frame.screenRect();
            Vec2 at = centre(r);
            if (r.empty()) continue;
            ScrollView* list = listOf(obj);
            if (inside(clip, at)) {
                // A press at the centre must reach this very handler, which drops controls covered
                // by a dialog.
                if (events_.pressHandlerAt(at) != h) continue;
                found.push_back({&obj, r, list, false});
            } else if (list && reachable(*list)) {
                // Scrolled out of its list's view: a hit test there could not find it, so the list
                // is tested instead. It is kept as hidden so that move can reach it and scroll it
                // in.
                found.push_back({&obj, r, list, true});
            }
            break;
        }
    });
    return found;
}

// A list is within reach when a tap on its middle lands in it.
bool FocusNavigator::reachable(const ScrollView& list) const {
    GameObject* view = list.viewport();
    if (!view) return false;
    // With a dialog over the list the raycast returns the dialog's object, which is not within the
    // list; over nothing it returns null, which is not within anything.
    return within(events_.raycast(centre(UiFrame::of(*view).screenRect())), *list.gameObject());
}

bool FocusNavigator::findFocused(const std::vector<Target>& all, DesignRect& rect) const {
    GameObject* f = focus_.get();
    for (const Target& t : all) {
        if (f && t.object == f) {
            rect = t.rect;
            return true;
        }
    }
    return false;
}

bool FocusNavigator::settle(const std::vector<Target>& all) {
    DesignRect r;
    // A focused control that is merely scrolled out of view keeps the focus; only a fresh choice
    // is limited to the visible ones.
    if (findFocused(all, r)) return true;
    std::vector<Target> inView;
    for (const Target& t : all)
        if (!t.hidden) inView.push_back(t);
    return settleInView(inView);
}

bool FocusNavigator::settleInView(const std::vector<Target>& all) {
    if (all.empty()) return false;
    // A control that went away (a new screen): start at the top; one hidden for a moment
    // (a dialog closed over it): the nearest to where it was.
    size_t best =
        static_cast<size_t>(std::min_element(all.begin(), all.end(), readsBefore) - all.begin());
    if (focus_.get() && !lastRect_.empty()) {
        float bestDistance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < all.size(); ++i) {
            float d = (centre(all[i].rect) - centre(lastRect_)).length();
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
    }
    focus_ = all[best].object->ref();
    lastRect_ = all[best].rect;
    return true;
}

// The lowest score wins: the distance past the edge plus twice the sideways offset, so a control
// straight ahead can beat a nearer one off to the side. Going right from an edge at 180 and centre
// height 110, a centre at (260, 110) scores 80 and one at (200, 150) scores 20 + 80 = 100. Returns
// -1 when nothing lies that way; there is no wrapping round.
int FocusNavigator::pick(const DesignRect& from, Direction d,
                         const std::vector<DesignRect>& rects) {
    Vec2 c = centre(from);
    // How far past from's edge that way; a control whose centre is not past it lies beside.
    float edge = d == Direction::Left    ? from.x
                 : d == Direction::Right ? from.x + from.w
                 : d == Direction::Up    ? from.y
                                         : from.y + from.h;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
        Vec2 to = centre(rects[i]);
        float along = d == Direction::Left    ? edge - to.x
                      : d == Direction::Right ? to.x - edge
                      : d == Direction::Up    ? edge - to.y
                                              : to.y - edge;
        float across = d == Direction::Left || d == Direction::Right ? to.y - c.y : to.x - c.x;
        if (along <= 0) continue;
        float score = along + 2.0f * std::abs(across);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void FocusNavigator::move(Direction d) {
    if (holdOnly_) return;
    std::vector<Target> all = targets();
    DesignRect from;
    bool wasShown = shown_ && findFocused(all, from);
    shown_ = true;
    // The first step only shows where the focus is.
    if (!settle(all) || !wasShown) return;
    // A usable slider takes each left and right step, even at the end of its range, so only up and
    // down leave it.
    if (stepSlider(d)) return;
    std::vector<DesignRect> rects;
    for (const Target& t : all) rects.push_back(t.rect);
    int next = pick(from, d, rects);
    if (next < 0) return;
    focusOn(all[static_cast<size_t>(next)]);
}

void FocusNavigator::focusOn(const Target& t) {
    focus_ = t.object->ref();
    lastRect_ = t.rect;
    if (!t.scroll) return;
    t.scroll->scrollIntoView(t.rect);
    lastRect_ = UiFrame::of(*t.object).screenRect();
}

void FocusNavigator::follow() {
    if (!shown_ || holdOnly_) return;
    std::vector<Target> all = targets();
    DesignRect r;
    if (findFocused(all, r)) return;
    // Backwards through drawing order, so the topmost start wins when several screens are open.
    for (auto t = all.rbegin(); t != all.rend(); ++t) {
        auto* start = t->object->getComponent<FocusStart>();
        if (start && start->enabled()) {
            returnTo_ = focus_;
            focusOn(*t);
            return;
        }
    }
    // Reached only when no enabled start is among the targets. Say a dialog's start took the focus
    // from button A: once the dialog closes over a screen with no start, A is a target again and
    // gets the focus back.
    GameObject* back = returnTo_.get();
    for (const Target& t : all) {
        if (back && t.object == back && !t.hidden) {
            returnTo_.reset();
            focusOn(t);
            return;
        }
    }
}

// Left and right move a focused slider's value instead of the focus.
bool FocusNavigator::stepSlider(Direction d) {
    if (d != Direction::Left && d != Direction::Right) return false;
    GameObject* f = focus_.get();
    auto* slider = f ? f->getComponent<Slider>() : nullptr;
    if (!slider || !slider->enabled() || !slider->interactable()) return false;
    slider->step(d == Direction::Right ? 1 : -1);
    return true;
}

// The rect comes from fresh targets, not lastRect_, so the frame follows a control that moves; an
// empty rect means nothing to draw.
DesignRect FocusNavigator::shownRect() const {
    std::vector<Target> all = targets();
    for (const Target& t : all)
        if (shown_ && !holdOnly_ && !t.hidden && t.object == focus_.get()) return t.rect;
    return {};
}

void FocusNavigator::tap(const DesignRect& r) {
    if (events_.pressing()) return;  // a finger is on the screen: it has the say
    Vec2 at = centre(r);
    // With no move between the two no drag can start, so the release counts as a click. As with a
    // finger, the press also moves or drops the typing focus.
    events_.pointerDown(at);
    events_.pointerUp(at);
}

bool FocusNavigator::confirm() {
    if (holdOnly_) return false;
    std::vector<Target> all = targets();
    DesignRect r;
    if (!shown_ || !findFocused(all, r)) {
        shown_ = settle(all);
        return false;  // reveal first, so a stray press clicks nothing unseen
    }
    // Kept before the tap, which may close the screen: a later settle can then look for the
    // control nearest to this place.
    lastRect_ = r;
    tap(r);
    return true;
}

bool FocusNavigator::tapKeyButton(Key key) {
    std::vector<Target> all = targets();
    // Topmost first, so with a marked button both in a dialog and on the screen below, the
    // dialog's answers.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        auto* b = it->object->getComponent<Button>();
        bool marked = b && (key == Key::Back    ? b->backKey()
                            : key == Key::Pause ? b->pauseKey()
                                                : b->menuKey());
        if (marked) {
            tap(it->rect);
            return true;
        }
    }
    return false;
}

// Each stage runs only if the one before found nothing to do: end typing, then press a button
// marked for the key, then ask the screens.
bool FocusNavigator::back() {
    return endEdit() || tapKeyButton(Key::Back) || screenBack();
}

GameObject* FocusNavigator::editedField() const {
    GameObject* f = events_.focused();
    if (!f) return nullptr;
    for (const auto& c : f->components())
        if (c->enabled() && dynamic_cast<TextInputTarget*>(c.get())) return f;
    return nullptr;
}

bool FocusNavigator::endEdit() {
    if (!editedField()) return false;
    events_.setFocus(nullptr);
    return true;
}

// The newest first: an open list over the screen before the screen.
bool FocusNavigator::screenBack() {
    const auto& all = engine_.objects();
    for (auto o = all.rbegin(); o != all.rend(); ++o) {
        if ((*o)->isDestroyed() || !(*o)->activeInHierarchy()) continue;
        for (const auto& c : (*o)->components()) {
            auto* h = dynamic_cast<BackKeyHandler*>(c.get());
            // A handler that returns false passes the key on. The walk stops at the first true,
            // which also matters because that handler may have changed the object list.
            if (h && c->enabled() && h->backKeyPressed()) return true;
        }
    }
    return false;
}

bool FocusNavigator::pause() {
    // Unlike menu, this has no fallback: without a pause button the key does nothing.
    return tapKeyButton(Key::Pause);
}

// A pad's back button was back before a screen had a menu key: where none is, it still is.
bool FocusNavigator::menu() {
    return tapKeyButton(Key::Menu) || back();
}

}  // namespace engine
