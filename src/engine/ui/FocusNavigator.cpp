#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Slider.h"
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
    if (std::abs(ca.y - cb.y) > 1.0f) return ca.y < cb.y;
    return ca.x < cb.x;
}

}  // namespace

void FocusNavigator::install(Input& input) {
    engine_.services().set<FocusNavigator>(this);
    auto before = engine_.hooks().input;
    engine_.hooks().input = [this, before, &input](Engine& e) {
        if (before) before(e);
        pump(input);
    };
}

void FocusNavigator::pump(const Input& input) {
    holdOnly_ = holdOnlyAsked_;
    holdOnlyAsked_ = false;
    if (holdOnly_) shown_ = false;
    for (const PointerEvent& p : input.pointerEvents()) {
        if (p.type == PointerEvent::Type::Down || p.type == PointerEvent::Type::Wheel) {
            shown_ = false;
        }
    }
    for (const NavEvent& n : input.navEvents()) step(n.type);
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
            if (r.empty() || !inside(clip, at) || events_.pressHandlerAt(at) != h) continue;
            found.push_back({&obj, r});
            break;
        }
    });
    return found;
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
    if (findFocused(all, r)) return true;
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
    if (stepSlider(d)) return;
    std::vector<DesignRect> rects;
    for (const Target& t : all) rects.push_back(t.rect);
    int next = pick(from, d, rects);
    if (next < 0) return;
    focus_ = all[static_cast<size_t>(next)].object->ref();
    lastRect_ = all[static_cast<size_t>(next)].rect;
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

DesignRect FocusNavigator::shownRect() const {
    DesignRect r;
    if (!shown_ || holdOnly_ || !findFocused(targets(), r)) return {};
    return r;
}

void FocusNavigator::tap(const DesignRect& r) {
    if (events_.pressing()) return;  // a finger is on the screen: it has the say
    Vec2 at = centre(r);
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
    lastRect_ = r;
    tap(r);
    return true;
}

bool FocusNavigator::tapKeyButton(bool backKey) {
    std::vector<Target> all = targets();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        auto* b = it->object->getComponent<Button>();
        if (b && (backKey ? b->backKey() : b->pauseKey())) {
            tap(it->rect);
            return true;
        }
    }
    return false;
}

bool FocusNavigator::back() {
    return tapKeyButton(true) || screenBack();
}

// The newest first: an open list over the screen before the screen.
bool FocusNavigator::screenBack() {
    const auto& all = engine_.objects();
    for (auto o = all.rbegin(); o != all.rend(); ++o) {
        if ((*o)->isDestroyed() || !(*o)->activeInHierarchy()) continue;
        for (const auto& c : (*o)->components()) {
            auto* h = dynamic_cast<BackKeyHandler*>(c.get());
            if (h && c->enabled() && h->backKeyPressed()) return true;
        }
    }
    return false;
}

bool FocusNavigator::pause() {
    return tapKeyButton(false);
}

}  // namespace engine
