/*
 * Drives a scroll view with simulated drags, wheel turns and clicks and checks how far its content
 * moves, where it stops and what it clips. The offset counts pixels scrolled down from the top, 0
 * to 700, while the normalized position runs the other way, from 1 at the top to 0 at the bottom.
 * Pointer events go through the shared event system, so the view and the buttons in its content
 * compete for the same press.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// A 400 x 300 view at the canvas centre over content 1000 tall: 700 pixels to scroll.
class UiScroll : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        view = UiBuilder::scrollView(canvas, "View", UiPlace::at({0, 0}, {400, 300}), 1000);
    }
    float contentTop() const { return UiFrame::of(*view->content()).screenRect().y; }
    // Splits the way into equal moves with a frame after each. The step count matters: the move
    // that crosses the drag threshold does not scroll, so fewer and longer steps lose more of the
    // distance.
    void dragBy(Vec2 from, float dy, int steps) {
        events.pointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            events.pointerMove({from.x, from.y + dy * static_cast<float>(i) / steps});
            frame();
        }
        events.pointerUp({from.x, from.y + dy});
    }

    ScrollView* view = nullptr;
    const float viewTop = 320 - 150;
};

}  // namespace

TEST_F(UiScroll, NormalizedPositionRunsFromTopToBottom) {
    frame();
    EXPECT_FLOAT_EQ(view->normalizedPosition(), 1);
    EXPECT_FLOAT_EQ(view->maxOffset(), 700);
    EXPECT_FLOAT_EQ(contentTop(), viewTop);
    struct Case {
        float set, normalized, offset;
    };
    // Values outside 0 to 1 are clamped: -3 ends at the bottom with offset 700, 7 at the top with
    // offset 0.
    const Case cases[] = {{0, 0, 700}, {0.5f, 0.5f, 350}, {1, 1, 0}, {-3, 0, 700}, {7, 1, 0}};
    for (const Case& c : cases) {
        view->setNormalizedPosition(c.set);
        EXPECT_NEAR(view->normalizedPosition(), c.normalized, 1e-4) << c.set;
        EXPECT_NEAR(view->offset(), c.offset, 1e-3) << c.set;
        EXPECT_NEAR(contentTop(), viewTop - c.offset, 1e-3) << c.set;
    }
}

TEST_F(UiScroll, DragMovesWithTheFingerAndStopsAtTheEnds) {
    view->setInertia(false);
    // Finger up, content up. The drag takes over at the first move past the threshold, so the
    // content follows from there.
    dragBy({568, 400}, -200, 10);
    EXPECT_NEAR(view->offset(), 200 - 20, 1e-3);
    dragBy({568, 400}, 300, 10);  // back down, past the top
    EXPECT_NEAR(view->offset(), 0, 1e-3);
    // Each drag has steps of 58 pixels and loses the first, so it scrolls 232. Three drags reach
    // only 696; the fourth runs into the end at 700.
    for (int i = 0; i < 4; ++i) dragBy({568, 450}, -290, 5);
    EXPECT_NEAR(view->offset(), 700, 1e-3);
    EXPECT_NEAR(view->normalizedPosition(), 0, 1e-4);
}

TEST_F(UiScroll, WheelScrollsAndIsClamped) {
    events.wheel({568, 320}, -2);
    EXPECT_NEAR(view->offset(), 2 * view->scrollSensitivity(), 1e-3);
    events.wheel({568, 320}, 5);
    EXPECT_NEAR(view->offset(), 0, 1e-3);
    events.wheel({568, 320}, -100);
    EXPECT_NEAR(view->offset(), 700, 1e-3);
    events.wheel({10, 10}, 3);  // outside the view: nothing scrolls
    EXPECT_NEAR(view->offset(), 700, 1e-3);
}

TEST_F(UiScroll, AFlingCoastsAndSlowsToAStop) {
    dragBy({568, 460}, -100, 4);
    float released = view->offset();
    // Velocity has the sign of the offset's change, so a finger moving up gives a positive one.
    EXPECT_GT(view->velocity(), 0);
    frame(10);
    float coasting = view->offset();
    EXPECT_GT(coasting, released);
    frame(600);
    // Exactly zero, not merely small: the coasting has to end, or the offset would go on creeping.
    EXPECT_EQ(view->velocity(), 0);
    float rest = view->offset();
    frame(10);
    EXPECT_FLOAT_EQ(view->offset(), rest);
    EXPECT_LE(rest, 700);

    view->setNormalizedPosition(1);
    view->setInertia(false);
    dragBy({568, 460}, -100, 4);
    float still = view->offset();
    frame(10);
    EXPECT_FLOAT_EQ(view->offset(), still);
}

TEST_F(UiScroll, DraggingFromAButtonScrollsInsteadOfClicking) {
    int clicks = 0;
    UiPlace row{{0, -10}, {-20, 60}, {0, 1}, {1, 1}, {0.5f, 1}};
    Button* b = UiBuilder::button(view->content(), "Row", row, "Row");
    b->addListener([&] { ++clicks; });
    // The row's centre is 170 + 10 + 30 = 210 down the screen. The point stays good for the drag
    // because a click does not scroll.
    Vec2 on = centreOf(b->gameObject());
    click(on);
    EXPECT_EQ(clicks, 1);
    dragBy(on, -40, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(view->offset(), 0);
    // The press tinted the button; when the view takes the drag over, the button has to let go of
    // that look too.
    EXPECT_EQ(b->targetGraphic()->stateTint(), b->normalColor());
}

TEST_F(UiScroll, ContentOutsideTheViewIsClippedForDrawingAndClicks) {
    int clicks = 0;
    UiPlace low{{0, -900}, {-20, 60}, {0, 1}, {1, 1}, {0.5f, 1}};
    Button* b = UiBuilder::button(view->content(), "Low", low, "Low");
    b->addListener([&] { ++clicks; });
    Vec2 at = centreOf(b->gameObject());  // below the view's bottom edge
    ASSERT_GT(at.y, 320 + 150);
    click(at);
    EXPECT_EQ(clicks, 0);
    // Scrolling to the bottom lifts the row by 700, from a centre at y 1100 to 400, inside the
    // view's 170 to 470. Its centre must therefore be worked out again for the next click.
    view->setNormalizedPosition(0);
    click(centreOf(b->gameObject()));
    EXPECT_EQ(clicks, 1);

    draw();
    // Keeps the loop from passing without having met a clipped draw.
    bool clippedRow = false;
    for (const auto& d : renderer.draws) {
        if (d.clip.w > 0) {
            EXPECT_NEAR(d.clip.x, 568 - 200, 1e-3);
            EXPECT_NEAR(d.clip.y, 320 - 150, 1e-3);
            EXPECT_NEAR(d.clip.h, 300, 1e-3);
            clippedRow = true;
        }
    }
    EXPECT_TRUE(clippedRow);
    EXPECT_EQ(renderer.clip.w, 0);  // cleared after the pass
}
