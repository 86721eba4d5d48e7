/*
 * Gathers events in pending buffers and publishes them once per frame in beginFrame(). The held
 * state changes as soon as something is pushed, while its start and end wait in pending flags for
 * the next frame. A frame source, when set, overwrites what the devices gave, and the listener
 * then sees the final result.
 */
#include "engine/input/Input.h"

#include <SDL_keycode.h>

#include "engine/Engine.h"

namespace engine {

namespace {

// One bit per key, so letting go of Enter while space is down keeps the hold.
int holdKeyBit(int key) {
    switch (key) {
        case SDLK_SPACE:
            return 1;
        case SDLK_RETURN:
            return 2;
        case SDLK_KP_ENTER:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

void Input::install(Engine& engine) {
    engine.services().set<Input>(this);
    engine.hooks().input = [this](Engine&) { beginFrame(); };
}

void Input::beginFrame() {
    // The swap leaves last frame's events in the pending lists, so they must be cleared before new
    // ones arrive.
    pointers_.swap(pendingPointers_);
    texts_.swap(pendingTexts_);
    keys_.swap(pendingKeys_);
    navs_.swap(pendingNavs_);
    pendingNavs_.clear();
    pendingPointers_.clear();
    pendingTexts_.clear();
    pendingKeys_.clear();
    pressed_ = pendingPressed_;
    released_ = pendingReleased_;
    pendingPressed_ = pendingReleased_ = false;
    if (source_) playFrame(source_());
    if (listener_) listener_(frame());
}

bool Input::isHeld() const {
    // Set by the first played frame and not reset afterwards, so from then on the devices no
    // longer count.
    if (playing_) return playedHeld_;
    return mouseHeld_ || fingerHeld_ || padHeld_ || keysHeld_ != 0 || scripted_;
}

// Takes the hold state from before a change. Sources are combined, so pressing space while the
// mouse is down is not a new press.
void Input::noteHeld(bool before) {
    bool now = isHeld();
    if (!before && now) pendingPressed_ = true;
    if (before && !now) pendingReleased_ = true;
}

void Input::pushPointer(const PointerEvent& e) {
    pendingPointers_.push_back(e);
    if (!e.primary) return;
    // A wheel event leaves the pointer where it was.
    if (e.type != PointerEvent::Type::Wheel) pointer_ = e.pos;
    bool before = isHeld();
    bool& held = e.pointer == 0 ? mouseHeld_ : fingerHeld_;
    if (e.type == PointerEvent::Type::Down) held = true;
    if (e.type == PointerEvent::Type::Up) held = false;
    noteHeld(before);
}

void Input::pushKey(const KeyEvent& e) {
    pendingKeys_.push_back(e);
    int bit = holdKeyBit(e.key);
    if (bit == 0 || e.repeat) return;
    bool before = isHeld();
    keysHeld_ = e.down ? keysHeld_ | bit : keysHeld_ & ~bit;
    noteHeld(before);
}

void Input::setPadHeld(bool held) {
    bool before = isHeld();
    padHeld_ = held;
    noteHeld(before);
}

void Input::setHeld(bool held) {
    bool before = isHeld();
    scripted_ = held;
    noteHeld(before);
}

InputFrame Input::frame() const {
    return {isHeld(), pressed_, released_, pointer_, pointers_, texts_, keys_, navs_};
}

void Input::playFrame(InputFrame f) {
    playing_ = true;
    playedHeld_ = f.held;
    pressed_ = f.pressed;
    released_ = f.released;
    pointer_ = f.pointer;
    pointers_ = std::move(f.pointers);
    texts_ = std::move(f.texts);
    keys_ = std::move(f.keys);
    navs_ = std::move(f.navs);
}

// A scripted hold stays, and while it does no release is reported.
void Input::releaseAll() {
    bool before = isHeld();
    mouseHeld_ = fingerHeld_ = padHeld_ = false;
    keysHeld_ = 0;
    noteHeld(before);
}

void Input::startTextInput(DesignRect area) {
    textActive_ = true;
    if (textHandler_) textHandler_(true, area);
}

void Input::stopTextInput() {
    if (!textActive_) return;
    textActive_ = false;
    if (textHandler_) textHandler_(false, {});
}

}  // namespace engine
