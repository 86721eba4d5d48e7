#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Renderer.h"

namespace engine {

class Engine;

// One frame of input as the game reads it: for recording a run and playing it back.
struct InputFrame {
    bool held = false, pressed = false, released = false;
    Vec2 pointer{0, 0};
    std::vector<PointerEvent> pointers;
    std::vector<TextEvent> texts;
    std::vector<KeyEvent> keys;
    std::vector<NavEvent> navs;
};

// The player's touches, mouse and keys as a service. Events pushed between frames (by the
// SDL translator, or by a script in headless runs) make up the next frame's event lists;
// the held state follows them as they come. Held means: the primary touch or the left
// mouse button is down, or (desktop) the space bar or Enter, or a gamepad's face button or
// trigger, or a script said so.
class Input {
  public:
    // Registers the service and starts each frame's event lists on the input hook.
    void install(Engine& engine);
    // Makes the events pushed since the last call this frame's; called by the input hook.
    void beginFrame();

    bool isHeld() const;
    // The hold started / ended since the last frame (also for a tap shorter than a frame).
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    // Where the mouse or the primary finger last was, in design pixels.
    Vec2 pointerPosition() const { return pointer_; }

    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    const std::vector<TextEvent>& textEvents() const { return texts_; }
    const std::vector<KeyEvent>& keyEvents() const { return keys_; }
    const std::vector<NavEvent>& navEvents() const { return navs_; }

    // Feeding. A primary Down / Up holds and releases the pointer.
    void pushPointer(const PointerEvent& e);
    void pushText(const TextEvent& e) { pendingTexts_.push_back(e); }
    void pushKey(const KeyEvent& e);
    void pushNav(const NavEvent& e) { pendingNavs_.push_back(e); }
    // Whether any connected gamepad holds (the pad translator sums up its pads).
    void setPadHeld(bool held);
    // A scripted hold (headless runs), on top of whatever the devices say.
    void setHeld(bool held);
    // This frame's input, whatever device or script it came from.
    InputFrame frame() const;
    // Told each frame's input as the frame starts (a recorder).
    void setFrameListener(std::function<void(const InputFrame&)> f) { listener_ = std::move(f); }
    // Gives each frame's input in place of the devices and scripts (a recording played back).
    void setFrameSource(std::function<InputFrame()> f) { source_ = std::move(f); }

    // Lets go of everything the devices hold (the window lost focus: the key-up may never
    // come).
    void releaseAll();

    // On-screen keyboard / IME for text fields; `area` is the field in design pixels.
    using TextInputHandler = std::function<void(bool active, DesignRect area)>;
    void setTextInputHandler(TextInputHandler h) { textHandler_ = std::move(h); }
    void startTextInput(DesignRect area);
    void stopTextInput();
    bool textInputActive() const { return textActive_; }

  private:
    void noteHeld(bool before);
    void playFrame(InputFrame f);

    bool mouseHeld_ = false, fingerHeld_ = false, padHeld_ = false, scripted_ = false;
    bool playing_ = false, playedHeld_ = false;
    int keysHeld_ = 0;
    bool pressed_ = false, released_ = false;
    bool pendingPressed_ = false, pendingReleased_ = false;
    Vec2 pointer_{0, 0};
    std::vector<PointerEvent> pointers_, pendingPointers_;
    std::vector<TextEvent> texts_, pendingTexts_;
    std::vector<KeyEvent> keys_, pendingKeys_;
    std::vector<NavEvent> navs_, pendingNavs_;
    TextInputHandler textHandler_;
    bool textActive_ = false;
    std::function<void(const InputFrame&)> listener_;
    std::function<InputFrame()> source_;
};

}  // namespace engine
