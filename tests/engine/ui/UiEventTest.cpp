/*
 * Covers how the event system picks a target for the pointer and what buttons and sliders make of
 * presses, moves and releases. Tests place overlapping elements around {568, 320}, feed pointer
 * events straight to the event system and compare click counters, state tints or logged values.
 * What lies on top is settled first by the canvas sort order, then by sibling order within a
 * canvas. An element that catches the pointer blocks whatever is under it, even when it does
 * nothing with the press itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiEvents : public uitest::UiTest {
  protected:
    // A button that counts its clicks.
    Button* counted(GameObject* parent, const std::string& name, Vec2 pos, int& clicks) {
        Button* b = UiBuilder::button(parent, name, UiPlace::at(pos, {200, 80}), name);
        // The counter is captured by reference, so the caller's int has to outlive any click on
        // the button.
        b->addListener([&clicks] { ++clicks; });
        return b;
    }
};

}  // namespace

TEST_F(UiEvents, TopMostRaycastTargetWinsAndBlocksWhatIsBelow) {
    int below = 0, above = 0;
    counted(canvas, "Below", {0, 0}, below);
    counted(canvas, "Above", {50, 0}, above);  // later sibling: drawn over Below
    // Below spans x 468 to 668 and Above 518 to 718, so 488 hits Below alone and 588 lies in both.
    click(Vec2{568 - 80, 320});                // only Below is here
    click(Vec2{568 + 20, 320});                // both overlap here
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    // A later canvas with a higher sort order lies over both, even created after them...
    GameObject* popup = UiBuilder::canvas(world, "Popup", 10);
    Image* veil = UiBuilder::image(popup, "Veil", UiPlace::fill(), Color{0, 0, 0, 0.5f});
    click(Vec2{568 + 20, 320});
    // The sum stays at 2 because the veil took the click, whichever button is beneath.
    EXPECT_EQ(below + above, 2);
    // ...and lets clicks through once it no longer catches the pointer.
    veil->setRaycastTarget(false);
    click(Vec2{568 + 20, 320});
    EXPECT_EQ(above, 2);
    // A canvas with a lower sort order is underneath whatever its creation order.
    GameObject* back = UiBuilder::canvas(world, "Back", -1);
    int behind = 0;
    counted(back, "Behind", {50, 0}, behind);
    click(Vec2{568 + 20, 320});
    // Behind was created last yet gets nothing, and the count for Above rises in its place.
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(above, 3);
}

TEST_F(UiEvents, DisabledButtonsIgnoreClicksButStillBlock) {
    int below = 0, disabled = 0;
    counted(canvas, "Below", {0, 0}, below);
    Button* off = counted(canvas, "Off", {0, 0}, disabled);
    off->setInteractable(false);
    // The disabled tint is set by setInteractable() itself, with no frame or pointer event in
    // between.
    EXPECT_EQ(off->targetGraphic()->stateTint(), off->disabledColor());
    click(Vec2{568, 320});
    EXPECT_EQ(disabled, 0);
    // The disabled button covers Below exactly, so a press that fell through would have been
    // counted here.
    EXPECT_EQ(below, 0);
    off->setInteractable(true);
    click(Vec2{568, 320});
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(off->targetGraphic()->stateTint(), off->normalColor());
}

TEST_F(UiEvents, ClickNeedsPressAndReleaseOnTheSameButton) {
    struct Step {
        char kind;  // d down, m move, u up
        Vec2 at;
    };
    // The button spans x 468 to 668 and y 280 to 360. alsoOn is {628, 340}, still inside, while
    // off at x 868 is clear of it.
    const Vec2 on{568, 320}, off{568 + 300, 320}, alsoOn{568 + 60, 320 + 20};
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"press and release inside", {{'d', on}, {'u', on}}, 1},
        {"small wobble inside", {{'d', on}, {'m', alsoOn}, {'u', alsoOn}}, 1},
        {"leave, release outside", {{'d', on}, {'m', off}, {'u', off}}, 0},
        {"leave and come back", {{'d', on}, {'m', off}, {'m', on}, {'u', on}}, 1},
        {"release outside without moving", {{'d', on}, {'u', off}}, 0},
        {"press outside, release inside", {{'d', off}, {'u', on}}, 0},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        // A fresh button and counter for each case keep a half-finished gesture from adding to the
        // next count.
        Button* b = counted(canvas, c.name, {0, 0}, clicks);
        for (const Step& s : c.steps) {
            if (s.kind == 'd') events.pointerDown(s.at);
            if (s.kind == 'm') events.pointerMove(s.at);
            if (s.kind == 'u') events.pointerUp(s.at);
        }
        EXPECT_EQ(clicks, c.clicks) << c.name;
        world.destroy(b->gameObject());
        // Lets the destroy take effect before the next button is placed on the same spot.
        frame();
    }
}

TEST_F(UiEvents, PressedTintFollowsThePointerInAndOut) {
    int clicks = 0;
    Button* b = counted(canvas, "Tinted", {0, 0}, clicks);
    Graphic* g = b->targetGraphic();
    events.pointerDown({568, 320});
    EXPECT_EQ(g->stateTint(), b->pressedColor());
    events.pointerMove({568 + 300, 320});
    // The press is still held while the pointer is outside, which is why coming back brings the
    // pressed tint again.
    EXPECT_EQ(g->stateTint(), b->normalColor());
    events.pointerMove({568, 320});
    EXPECT_EQ(g->stateTint(), b->pressedColor());
    events.pointerUp({568, 320});
    EXPECT_EQ(g->stateTint(), b->normalColor());
    // The state tint is kept apart from the graphic's own colour, so pressing never overwrites the
    // colour that was set.
    EXPECT_EQ(g->color(), UiBuilder::FACE);  // fades keep their own colour
}

TEST_F(UiEvents, ListenersCanBeRemovedAndMayDestroyTheirButton) {
    int clicks = 0;
    Button* b = counted(canvas, "Once", {0, 0}, clicks);
    // Runs after the counting listener and destroys the button in the middle of its own click. The
    // object is gone by the next frame, so b must not be used after that.
    b->addListener([&] { world.destroy(b->gameObject()); });
    click(Vec2{568, 320});
    EXPECT_EQ(clicks, 1);
    frame();
    click(Vec2{568, 320});  // gone: nothing there to click
    EXPECT_EQ(clicks, 1);

    Button* c = counted(canvas, "Quiet", {0, 0}, clicks);
    c->removeAllListeners();
    click(Vec2{568, 320});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c->listenerCount(), 0u);
}

TEST_F(UiEvents, LabelsAndInactiveElementsDoNotCatchThePointer) {
    int clicks = 0;
    Button* b = counted(canvas, "Labelled", {0, 0}, clicks);
    // The hit is the button's object and not its label's, although the label is a child drawn over
    // the face.
    EXPECT_EQ(events.raycast({568, 320}), b->gameObject());  // the label lets it through
    EXPECT_EQ(b->label()->text(), "Labelled");
    int hiddenClicks = 0;
    // As the later sibling, Hidden would win the click if it were active.
    Button* hidden = counted(canvas, "Hidden", {0, 0}, hiddenClicks);
    hidden->gameObject()->setActive(false);
    click(Vec2{568, 320});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
    // The canvas itself is no target: a point with no element under it gives null.
    EXPECT_EQ(events.raycast({5, 5}), nullptr);
}

// A volume slider follows the drag and is let go once, at the value where the pointer lifted.
TEST_F(UiEvents, ASliderIsLetGoOnceWhereThePointerLifts) {
    Slider* s = UiBuilder::slider(canvas, "Volume", UiPlace::at({0, 0}, {400, 40}),
                                  Color{1, 1, 1, 1}, true);
    s->setRange(0, 10);
    s->setWholeNumbers(true);
    // Starting at 10 makes the first press a real change, and passing false keeps the set-up
    // quiet.
    s->setValue(10, false);
    std::vector<float> changes, released;
    s->addListener([&](float v) { changes.push_back(v); });
    s->addReleaseListener([&](float v) { released.push_back(v); });
    Vec2 c = centreOf(s->gameObject());  // 400 wide: 40 px a step
    events.pointerDown({c.x - 200 + 40, c.y});
    events.pointerMove({c.x, c.y});
    events.pointerMove({c.x + 80, c.y});
    EXPECT_TRUE(released.empty()) << "still held";
    events.pointerUp({c.x + 80, c.y});
    // The track starts 200 px left of the centre. The pointer is 40, 200 and 280 px along it,
    // which gives 1, 5 and 7; lifting at the last place adds no fourth change.
    EXPECT_EQ(changes, (std::vector<float>{1, 5, 7}));
    EXPECT_EQ(released, std::vector<float>{7});
}
