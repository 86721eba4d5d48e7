/*
 * Checks how window and app events turn into suspend, resume and quit changes, and how long the
 * frame pacer sleeps after a frame. The lifecycle test feeds one object a running sequence, so
 * each expectation depends on the events before it.
 */
#include "engine/platform/AppLifecycle.h"

#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

using namespace engine;

namespace {

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

// Being minimised and being in the background are separate reasons to stop: a change is reported
// when the first one begins and when the last one ends.
TEST(AppLifecycle, MinimisedOrBackgroundStopsFocusLossDoesNot) {
    using C = AppLifecycle::Change;
    AppLifecycle a;
    EXPECT_EQ(a.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), C::None);
    EXPECT_FALSE(a.suspended());
    EXPECT_EQ(a.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED)), C::Suspended);
    EXPECT_EQ(a.handle(appEvent(SDL_APP_WILLENTERBACKGROUND)), C::None);  // already
    EXPECT_EQ(a.handle(appEvent(SDL_APP_DIDENTERBACKGROUND)), C::None);
    EXPECT_EQ(a.handle(windowEvent(SDL_WINDOWEVENT_RESTORED)), C::None);  // still background
    EXPECT_TRUE(a.suspended());
    EXPECT_EQ(a.handle(appEvent(SDL_APP_DIDENTERFOREGROUND)), C::Resumed);
    EXPECT_FALSE(a.suspended());
    EXPECT_EQ(a.handle(windowEvent(SDL_WINDOWEVENT_HIDDEN)), C::None);
    EXPECT_EQ(a.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED)), C::Suspended);
    EXPECT_EQ(a.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)), C::Resumed);
    EXPECT_EQ(a.handle(appEvent(SDL_QUIT)), C::Quit);
    EXPECT_TRUE(a.quitting());
    EXPECT_EQ(a.handle(appEvent(SDL_APP_TERMINATING)), C::None);  // reported once
}

// A vsync frame that took only 0.001 s shows the display didn't wait, so the pacer sleeps the rest
// itself. At 0.016 s it counts as having waited, though slightly short of a sixtieth.
TEST(FramePacer, SleepsOffTheRestOfASixtiethUnlessVsyncWaited) {
    struct Case {
        bool vsync;
        double elapsed, sleep;
    } cases[] = {
        {false, 0.004, 1.0 / 60 - 0.004},
        {false, 0.020, 0.0},
        {true, 0.016, 0.0},
        {true, 0.001, 1.0 / 60 - 0.001},  // Xvfb: no wait
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FramePacer(c.vsync).sleepFor(c.elapsed), c.sleep, 1e-9);
    }
}
