/*
 * Follows input from the engine's queue to the UI through the installed bridge. Tests push
 * pointer, text and key events into Input, and these reach the widgets when a frame runs, not at
 * the moment of the push.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInputBridge.h"

using namespace engine;

namespace {

class UiBridge : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Input is installed in the world before the bridge that links it to the event system.
        input.install(world);
        UiInputBridge::install(world, input, events);
    }
    void pointer(PointerEvent::Type type, Vec2 pos, bool primary = true) {
        PointerEvent e;
        e.type = type;
        e.pos = pos;
        e.primary = primary;
        // The second finger gets its own id, so its events cannot be taken for the first one's.
        e.pointer = primary ? 1 : 2;
        input.pushPointer(e);
    }

    Input input;
};

}  // namespace

TEST_F(UiBridge, TouchesReachButtonsOnTheNextFrame) {
    int clicks = 0;
    UiBuilder::button(canvas, "Go", UiPlace::at({0, 0}, {200, 80}), "Go")->addListener([&] {
        ++clicks;
    });
    pointer(PointerEvent::Type::Down, {568, 320});
    pointer(PointerEvent::Type::Down, {100, 100}, false);  // a second finger changes nothing
    pointer(PointerEvent::Type::Up, {568, 320});
    // All three events are still queued here.
    EXPECT_EQ(clicks, 0);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiBridge, TextAndKeysReachTheFocusedFieldAndFocusStartsTextInput) {
    InputField* field =
        UiBuilder::inputField(canvas, "Name", UiPlace::at({0, 0}, {300, 50}), "Name");
    pointer(PointerEvent::Type::Down, {568, 320});
    pointer(PointerEvent::Type::Up, {568, 320});
    frame();
    EXPECT_TRUE(input.textInputActive());
    input.pushText({TextEvent::Type::Input, "夜の", 0, 0});
    input.pushText({TextEvent::Type::Editing, "かさ", 1, 0});
    input.pushKey({SDLK_LEFT, true, false, 0});  // the IME composes: ignored
    frame();
    EXPECT_EQ(field->text(), "夜の");
    EXPECT_EQ(field->displayed(), "夜のかさ");
    // Two committed characters plus the composition's own caret at 1 make 3.
    EXPECT_EQ(field->displayCaret(), 3u);
    // An empty composition ends composing, so the Backspace that follows reaches the field and
    // takes one character.
    input.pushText({TextEvent::Type::Editing, "", 0, 0});
    input.pushKey({SDLK_BACKSPACE, true, false, 0});
    input.pushKey({SDLK_BACKSPACE, false, false, 0});  // key-ups do nothing
    input.pushKey({SDLK_RETURN, true, false, 0});
    frame();
    EXPECT_EQ(field->text(), "夜");
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(input.textInputActive());
}
