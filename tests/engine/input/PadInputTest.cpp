/*
 * Checks how game controllers, arrow keys and Escape become holds and menu steps. The translator
 * passes pad events to Input, where buttons and triggers hold like a touch, and buttons, the left
 * stick and keys add navigation events. Pad devices are opened and closed through two replaceable
 * functions, so no hardware is needed. PadRig records those calls, and its frame method starts a
 * frame and returns the steps collected since the last one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestScreen.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputTranslator.h"

using namespace engine;
using Nav = NavEvent::Type;

namespace {

// Instance 3 is used without a device-added event first, so these tests also rely on input being
// accepted from a pad that was not announced.
SDL_Event padButton(bool down, Uint8 b, SDL_JoystickID which = 3) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = which;
    e.cbutton.button = b;
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event padAxis(Uint8 axis, Sint16 value, SDL_JoystickID which = 3) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// SDL gives this field two meanings: a device index when a pad is added, and an instance id when
// it is removed.
SDL_Event padDevice(bool added, Sint32 which) {
    SDL_Event e{};
    e.type = added ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = which;
    return e;
}

// A translator whose pads open as instance 10 + device index, with the calls written down.
struct PadRig {
    Input input;
    SdlInputTranslator sdl{TEST_DESIGN, 1136, 640};
    std::vector<std::string> calls;
    PadRig() {
        // Set before any event is fed, so a device-added event calls these functions and not SDL.
        sdl.pads().setDevices(
            {[this](int index) {
                 calls.push_back("open " + std::to_string(index));
                 // Instance ids differ from the indexes on purpose: index 0 becomes 10, so mixing
                 // up the two shows in the recorded calls.
                 return static_cast<SDL_JoystickID>(10 + index);
             },
             [this](SDL_JoystickID id) { calls.push_back("close " + std::to_string(id)); }});
    }
    // Each event fed this way must be reported as handled. Focus loss is not, so its test calls
    // handle directly.
    void feed(const SDL_Event& e) { EXPECT_TRUE(sdl.handle(e, input)); }
    std::vector<Nav> frame() {
        // The list holds the steps of the current frame, so beginFrame has to run before it is
        // read, and a second call without new events returns nothing.
        input.beginFrame();
        std::vector<Nav> out;
        for (const NavEvent& n : input.navEvents()) out.push_back(n.type);
        return out;
    }
};

}  // namespace

TEST(PadInput, ButtonsMapToHoldsAndMenuSteps) {
    struct Case {
        const char* name;
        Uint8 button;
        bool holds;
        std::vector<Nav> steps;
    } cases[] = {
        {"A", SDL_CONTROLLER_BUTTON_A, true, {Nav::Confirm}},
        {"B", SDL_CONTROLLER_BUTTON_B, true, {Nav::Back}},
        {"X", SDL_CONTROLLER_BUTTON_X, true, {}},
        {"Y", SDL_CONTROLLER_BUTTON_Y, true, {}},
        {"start", SDL_CONTROLLER_BUTTON_START, false, {Nav::Pause}},
        {"back", SDL_CONTROLLER_BUTTON_BACK, false, {Nav::Menu}},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP, false, {Nav::Up}},
        {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, false, {Nav::Down}},
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, false, {Nav::Left}},
        {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false, {Nav::Right}},
        {"shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PadRig r;
        r.feed(padButton(true, c.button));
        // frame also refreshes the pressed and released flags, so it must run before the checks
        // below. A and B do two jobs at once: they hold and they step.
        EXPECT_EQ(r.frame(), c.steps);
        EXPECT_EQ(r.input.isHeld(), c.holds);
        EXPECT_EQ(r.input.pressedThisFrame(), c.holds);
        r.feed(padButton(false, c.button));
        EXPECT_TRUE(r.frame().empty()) << "a button going up steps nowhere";
        EXPECT_FALSE(r.input.isHeld());
        EXPECT_EQ(r.input.releasedThisFrame(), c.holds);
    }
}

TEST(PadInput, TriggersHoldPastTheirLineAndLetGoBelowTheLowerOne) {
    struct Case {
        Sint16 value;
        // The trigger takes hold above 12000 and lets go below 8000, and in between it keeps its
        // state. So 9000 still holds after 12001, but 10000 does not after 7999. The gap stops a
        // trigger resting near one line from flickering.
        bool held;  // after this value, in sequence
    } steps[] = {{4000, false}, {12000, false}, {12001, true}, {9000, true}, {8000, true},
                 {7999, false}, {10000, false}, {32767, true}, {0, false}};
    for (Uint8 axis :
         {Uint8(SDL_CONTROLLER_AXIS_TRIGGERLEFT), Uint8(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)}) {
        // One rig runs through the whole sequence because the result depends on the values before;
        // each trigger gets a fresh one.
        PadRig r;
        for (const Case& s : steps) {
            SCOPED_TRACE("axis " + std::to_string(axis) + " at " + std::to_string(s.value));
            r.feed(padAxis(axis, s.value));
            EXPECT_EQ(r.input.isHeld(), s.held);
        }
    }
}

TEST(PadInput, OneTriggerLettingGoKeepsTheOtherHolding) {
    PadRig r;
    r.feed(padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000));
    r.feed(padButton(true, SDL_CONTROLLER_BUTTON_X));
    // Holds are told apart by pad as well as by control, so the same kind of input on pad 4 counts
    // separately from pad 3.
    r.feed(padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000, 4));  // a second pad
    r.feed(padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0));
    r.feed(padButton(false, SDL_CONTROLLER_BUTTON_X));
    // The left trigger and X are up, so the hold rests on the second pad's trigger alone.
    EXPECT_TRUE(r.input.isHeld());
    r.feed(padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, 4));
    EXPECT_FALSE(r.input.isHeld());
}

TEST(PadInput, TheStickStepsOncePerPushOutsideItsDeadZone) {
    struct Case {
        Uint8 axis;
        Sint16 value;
        std::vector<Nav> steps;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 15000, {}},            // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTX, 26000, {Nav::Right}},  // out
        {SDL_CONTROLLER_AXIS_LEFTX, 32000, {}},            // still out: no repeat
        {SDL_CONTROLLER_AXIS_LEFTX, 14000, {}},            // between the lines: still out
        {SDL_CONTROLLER_AXIS_LEFTX, 2000, {}},             // back to the middle
        {SDL_CONTROLLER_AXIS_LEFTX, -30000, {Nav::Left}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, {}},
        {SDL_CONTROLLER_AXIS_LEFTY, -25000, {Nav::Up}},  // y grows downward
        {SDL_CONTROLLER_AXIS_LEFTY, 0, {}},
        {SDL_CONTROLLER_AXIS_LEFTY, 25000, {Nav::Down}},
        {SDL_CONTROLLER_AXIS_LEFTX, 30000, {}},  // diagonal while out: nothing new
        {SDL_CONTROLLER_AXIS_LEFTY, 0, {}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, {}},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32000, {}},  // the right stick is not for menus
    };
    // The stick's state carries over from row to row, so the order of the table matters and one
    // rig serves them all.
    PadRig r;
    for (const Case& c : cases) {
        SCOPED_TRACE("axis " + std::to_string(c.axis) + " at " + std::to_string(c.value));
        r.feed(padAxis(c.axis, c.value));
        // Both axes share one state. With y at 25000 the stick is already out, so x at 30000 adds
        // no step. When y then returns to 0, x still keeps it out, and it has to come back to the
        // middle before it can step again.
        EXPECT_EQ(r.frame(), c.steps);
        // The stick moves through menus but must not count as a hold, even at full push.
        EXPECT_FALSE(r.input.isHeld());
    }
}

TEST(PadInput, PadsOpenWhenAddedAndCloseWhenRemoved) {
    PadRig r;
    r.feed(padDevice(true, 0));  // instance 10
    // The second open returns instance 10 again, which is already known, so it is closed at once.
    // SDL counts opens per controller, and without that close the later removal would leave it
    // open.
    r.feed(padDevice(true, 0));  // told twice: opened once more and closed again
    r.feed(padDevice(true, 1));  // instance 11
    EXPECT_EQ(r.sdl.pads().openPads(), 2);
    r.feed(padButton(true, SDL_CONTROLLER_BUTTON_A, 10));
    r.frame();
    ASSERT_TRUE(r.input.isHeld());
    // The button-up will not come from an unplugged pad, so removing it must release whatever it
    // held.
    r.feed(padDevice(false, 10));  // unplugged while holding
    r.frame();
    EXPECT_FALSE(r.input.isHeld());
    EXPECT_TRUE(r.input.releasedThisFrame());
    EXPECT_EQ(r.sdl.pads().openPads(), 1);
    r.feed(padDevice(false, 99));  // never opened: nothing to close
    // The last close belongs to the unplugged pad. Instance 99 adds no entry, and pad 11 stays
    // open.
    EXPECT_EQ(r.calls,
              (std::vector<std::string>{"open 0", "open 0", "close 10", "open 1", "close 10"}));
}

TEST(PadInput, APadThatWillNotOpenChangesNothing) {
    PadRig r;
    r.sdl.pads().setDevices(
        {[](int) { return SDL_JoystickID(-1); },
         [](SDL_JoystickID) { ADD_FAILURE() << "closed a pad that never opened"; }});
    r.feed(padDevice(true, 0));
    r.feed(padDevice(false, 0));
    EXPECT_EQ(r.sdl.pads().openPads(), 0);
    EXPECT_FALSE(r.input.isHeld());
}

TEST(PadInput, LosingFocusLetsGoOfThePad) {
    PadRig r;
    r.feed(padButton(true, SDL_CONTROLLER_BUTTON_Y));
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Focus loss drops pad holds just as it drops held keys.
    r.sdl.handle(lost, r.input);
    EXPECT_FALSE(r.input.isHeld());
    r.feed(padButton(false, SDL_CONTROLLER_BUTTON_Y));  // the late button-up changes nothing
    // After the late button-up a fresh press must hold at once. A plain counter would have gone to
    // -1 and swallowed it.
    r.feed(padButton(true, SDL_CONTROLLER_BUTTON_A));
    EXPECT_TRUE(r.input.isHeld());
}

TEST(PadInput, ArrowKeysAndEscapeStepLikeThePad) {
    struct Case {
        SDL_Keycode sym;
        bool repeat;
        std::vector<Nav> steps;
    } cases[] = {{SDLK_UP, false, {Nav::Up}},
                 {SDLK_DOWN, false, {Nav::Down}},
                 {SDLK_LEFT, true, {Nav::Left}},
                 {SDLK_RIGHT, false, {Nav::Right}},
                 {SDLK_ESCAPE, false, {Nav::Back}},
                 {SDLK_ESCAPE, true, {}},
                 {SDLK_a, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        PadRig r;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sym;
        e.key.repeat = c.repeat ? 1 : 0;
        r.feed(e);
        EXPECT_EQ(r.frame(), c.steps);
        // A step does not consume the key: it is also listed as a key event, even when it gives no
        // step.
        EXPECT_EQ(r.input.keyEvents().size(), 1u) << "text fields still get the key";
    }
}
