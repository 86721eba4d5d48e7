/*
 * Checks how SDL events become the frame's input. SdlInputTranslator turns keys, mouse buttons,
 * fingers and text into calls on Input, mapping positions from the window to design coordinates.
 * The held state changes as soon as an event is handled, while the event lists and the pressed and
 * released flags are read after beginFrame. Tests therefore feed events, call beginFrame and then
 * look at the lists. The last test leaves SDL out and drives Input by script through an Engine.
 */
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Engine.h"
#include "engine/TestScreen.h"
#include "engine/input/SdlInputTranslator.h"

using namespace engine;

namespace {

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.mod = mod;
    return e;
}

// The default device 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID makes the event a copy
// that SDL derived from a touch.
SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 b = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = b;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike mouse positions, which are in
// window points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Rig {
    Input input;
    SdlInputTranslator sdl{TEST_DESIGN, 1136, 640};
    // The result of handle is dropped here, so a test that cares whether an event was consumed
    // calls sdl.handle itself.
    void feed(const SDL_Event& e) { sdl.handle(e, input); }
};

}  // namespace

TEST(Input, SpaceAndEnterHoldLikeATouch) {
    struct Case {
        SDL_Keycode sym;
        bool holds;
    } cases[] = {{SDLK_SPACE, true}, {SDLK_RETURN, true}, {SDLK_KP_ENTER, true}, {SDLK_a, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        Rig r;
        r.feed(key(SDL_KEYDOWN, c.sym));
        EXPECT_EQ(r.input.isHeld(), c.holds);
        r.feed(key(SDL_KEYUP, c.sym));
        EXPECT_FALSE(r.input.isHeld());
    }
}

TEST(Input, TwoHoldKeysReleaseOnlyWhenBothAreUp) {
    Rig r;
    r.feed(key(SDL_KEYDOWN, SDLK_SPACE));
    r.feed(key(SDL_KEYDOWN, SDLK_RETURN));
    r.feed(key(SDL_KEYDOWN, SDLK_SPACE, true));  // auto-repeat changes nothing
    // Return is still down, so the hold has to track each key separately. A single flag would let
    // go here, and counting the repeat as a press would leave the hold stuck after both keys are
    // up.
    r.feed(key(SDL_KEYUP, SDLK_SPACE));
    EXPECT_TRUE(r.input.isHeld());
    r.feed(key(SDL_KEYUP, SDLK_RETURN));
    EXPECT_FALSE(r.input.isHeld());
}

TEST(Input, TouchWorksAsTheMouseWithoutDoubles) {
    Rig r;
    r.sdl.setWindowSize(1280, 640);  // 72-point bars left and right
    r.feed(finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f));
    // SDL's own mouse copy of the touch must not count again.
    r.feed(button(SDL_MOUSEBUTTONDOWN, 640, 160, SDL_TOUCH_MOUSEID));
    r.feed(button(SDL_MOUSEBUTTONUP, 640, 160, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(r.input.isHeld());
    // Half of 1280 is 640, less the 72-point bar gives 568; a quarter of 640 is 160.
    EXPECT_EQ(r.input.pointerPosition(), (Vec2{568, 160}));
    r.feed(finger(SDL_FINGERMOTION, 11, 0.0f, 1.0f));
    // Positions in the bars are not clamped: the left window edge is 0 - 72 = -72 in design
    // coordinates.
    EXPECT_EQ(r.input.pointerPosition(), (Vec2{-72, 640}));
    r.feed(finger(SDL_FINGERUP, 11, 0.0f, 1.0f));
    EXPECT_FALSE(r.input.isHeld());
    r.input.beginFrame();
    // Down, motion and up from the finger make three; the two mouse copies add nothing.
    ASSERT_EQ(r.input.pointerEvents().size(), 3u);
    EXPECT_EQ(r.input.pointerEvents()[0].type, PointerEvent::Type::Down);
    // Pointer numbers are small slots handed out by the translator, not SDL's finger id, which is
    // 11 here.
    EXPECT_EQ(r.input.pointerEvents()[0].pointer, 1);
    EXPECT_EQ(r.input.pointerEvents()[2].type, PointerEvent::Type::Up);
}

TEST(Input, SecondFingerIsNotPrimary) {
    Rig r;
    r.feed(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    r.feed(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
    r.feed(finger(SDL_FINGERUP, 1, 0.1f, 0.1f));
    // The hold follows the first finger alone, so finger 2 still being down does not keep it.
    EXPECT_FALSE(r.input.isHeld());  // the primary one let go
    r.feed(finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
    r.feed(finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
    r.feed(finger(SDL_FINGERUP, 99, 0.5f, 0.5f));   // never went down: dropped
    r.feed(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));  // the next first finger leads again
    EXPECT_TRUE(r.input.isHeld());
    r.input.beginFrame();
    const auto& ev = r.input.pointerEvents();
    // Two downs, an up, a motion, an up and the last down make six. The unknown finger 99 leaves
    // no trace.
    ASSERT_EQ(ev.size(), 6u);
    EXPECT_FALSE(ev[1].primary);
    EXPECT_EQ(ev[1].pointer, 2);
    EXPECT_EQ(ev[5].pointer, 1);  // slot 1 is free again
    EXPECT_TRUE(ev[5].primary);
}

TEST(Input, MouseMapsThroughTheLetterboxAndOnlyTheLeftButtonHolds) {
    Rig r;
    r.sdl.setWindowSize(1024, 768);  // 4:3: 95.5-point bars above and below
    r.feed(button(SDL_MOUSEBUTTONDOWN, 512, 384, 0, SDL_BUTTON_RIGHT));
    EXPECT_FALSE(r.input.isHeld());
    r.feed(button(SDL_MOUSEBUTTONDOWN, 512, 384));
    EXPECT_TRUE(r.input.isHeld());
    // The scale is 1024 / 1136, about 0.901, so the picture is about 577 points high and the bars
    // share the other 191. The window centre lands on the design centre, with a tolerance for
    // float rounding.
    Vec2 p = r.input.pointerPosition();
    EXPECT_NEAR(p.x, 568, 1e-3f);
    EXPECT_NEAR(p.y, 320, 1e-3f);
    // A touch from the mouse (SDL_HINT_MOUSE_TOUCH_EVENTS) is dropped.
    r.feed(finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(r.input.isHeld());
}

TEST(Input, ATapWithinOneFrameStillCountsAsPressed) {
    Rig r;
    r.feed(button(SDL_MOUSEBUTTONDOWN, 10, 10));
    r.feed(button(SDL_MOUSEBUTTONUP, 10, 10));
    // Both changes happened before the frame began, so isHeld already reads false. The flags have
    // to be kept from the events themselves, or a quick tap would be lost.
    r.input.beginFrame();
    EXPECT_FALSE(r.input.isHeld());
    EXPECT_TRUE(r.input.pressedThisFrame());
    EXPECT_TRUE(r.input.releasedThisFrame());
    // A second beginFrame without new events clears the flags and the list, so a tap is seen for
    // one frame.
    r.input.beginFrame();
    EXPECT_FALSE(r.input.pressedThisFrame());
    EXPECT_TRUE(r.input.pointerEvents().empty());
}

TEST(Input, LosingFocusLetsGoOfHeldKeys) {
    Rig r;
    r.feed(key(SDL_KEYDOWN, SDLK_SPACE));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up may arrive once the window has lost focus, so the hold is dropped here. handle
    // still returns false for this event although it acted on it.
    EXPECT_FALSE(r.sdl.handle(focus, r.input));
    EXPECT_FALSE(r.input.isHeld());
}

TEST(Input, TextAndCompositionReachTheFrame) {
    Rig r;
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    std::strcpy(edit.edit.text, "\xE3\x81\x82");  // あ, being composed
    edit.edit.start = 1;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The three bytes are one UTF-8 character and must reach the text event unchanged.
    std::strcpy(text.text.text, "\xE6\x84\x9B");
    r.feed(edit);
    r.feed(text);
    r.feed(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    r.input.beginFrame();
    ASSERT_EQ(r.input.textEvents().size(), 2u);
    EXPECT_EQ(r.input.textEvents()[0].type, TextEvent::Type::Editing);
    EXPECT_EQ(r.input.textEvents()[0].start, 1);
    EXPECT_EQ(r.input.textEvents()[1].text, "\xE6\x84\x9B");
    // Backspace arrives as a key event and adds no text event, so a text field has to read both
    // lists.
    ASSERT_EQ(r.input.keyEvents().size(), 1u);
    EXPECT_EQ(r.input.keyEvents()[0].key, SDLK_BACKSPACE);
}

TEST(Input, ScriptedHoldAndPointersDriveTheFrameHook) {
    Engine e;
    Input input;
    input.install(e);
    // The service is this very object, not a copy, so it has to stay alive while the engine may
    // look it up.
    EXPECT_EQ(e.services().find<Input>(), &input);
    input.setHeld(true);
    input.pushPointer({PointerEvent::Type::Down, {100, 50}, {}, 0, true});
    // install hooked Input into the frame, so no direct beginFrame call is needed from here on.
    e.frame(1 / 60.f);
    EXPECT_TRUE(input.isHeld());
    EXPECT_TRUE(input.pressedThisFrame());
    EXPECT_EQ(input.pointerEvents().size(), 1u);
    e.frame(1 / 60.f);
    EXPECT_TRUE(input.pointerEvents().empty());
    input.pushPointer({PointerEvent::Type::Up, {100, 50}, {}, 0, true});
    // A scripted hold is separate from pointer events, so a pointer going up does not end it;
    // setHeld(false) does.
    EXPECT_TRUE(input.isHeld());  // the script still holds
    input.setHeld(false);
    e.frame(1 / 60.f);
    EXPECT_TRUE(input.releasedThisFrame());
}
