/*
 * Places elements on the 1136 x 640 design canvas and checks their screen rects, hit tests and
 * draw order. Places count y upwards from an anchor, while the rects read back through UiFrame
 * count y down from the top-left corner, so raising an element lowers its expected y.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

class UiLayout : public uitest::UiTest {};

}  // namespace

TEST_F(UiLayout, AnchorsPivotAndOffsetPlaceTheRect) {
    struct Case {
        const char* name;
        UiPlace at;
        DesignRect expected;  // design pixels, y down
    };
    // The offset runs from anchor to pivot. With both in the bottom-right corner, x = 1136 - 16 -
    // 100 = 1020 and y = 640 - 8 - 40 = 592.
    UiPlace topLeft{{10, -20}, {200, 50}, {0, 1}, {0, 1}, {0, 1}};
    UiPlace bottomRight{{-16, 8}, {100, 40}, {1, 0}, {1, 0}, {1, 0}};
    UiPlace centreUp{{0, 100}, {300, 60}};
    // With the anchors apart, the size is added to the span between them: 1136 - 40 = 1096 wide,
    // which the centred pivot splits into 20 pixels free at either side.
    UiPlace topBar{{0, 0}, {-40, 80}, {0, 1}, {1, 1}, {0.5f, 1}};
    // The margins of fill go left, bottom, right, top, which is why the expected y is 40 and not
    // 20.
    const Case cases[] = {
        {"top-left corner, y up", topLeft, {10, 20, 200, 50}},
        {"bottom-right corner", bottomRight, {1136 - 16 - 100, 640 - 8 - 40, 100, 40}},
        {"centre, raised", centreUp, {568 - 150, 320 - 100 - 30, 300, 60}},
        {"stretched along the top", topBar, {20, 0, 1096, 80}},
        {"fill with margins", UiPlace::fill(10, 20, 30, 40), {10, 40, 1136 - 40, 640 - 60}},
    };
    for (const Case& c : cases) {
        GameObject* e = UiBuilder::element(canvas, c.name, c.at);
        DesignRect r = UiFrame::of(*e).screenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.name;
        EXPECT_NEAR(r.w, c.expected.w, 1e-3) << c.name;
        EXPECT_NEAR(r.h, c.expected.h, 1e-3) << c.name;
    }
}

TEST_F(UiLayout, ChildrenFollowTheParentsRectAndScale) {
    GameObject* panel = UiBuilder::element(canvas, "Panel", UiPlace::at({0, 0}, {400, 200}));
    panel->transform().setLocalScale({2, 2, 1});
    UiPlace corner{{0, 0}, {50, 50}, {1, 1}, {1, 1}, {1, 1}};
    GameObject* badge = UiBuilder::element(panel, "Badge", corner);
    // The panel spans 800 x 400 on screen about the centre; the badge sits in its top-right.
    DesignRect r = UiFrame::of(*badge).screenRect();
    // The panel's scale doubles the badge to 100 pixels, ending at the panel's right edge, 968.
    EXPECT_NEAR(r.x, 568 + 400 - 100, 1e-3);
    EXPECT_NEAR(r.y, 320 - 200, 1e-3);
    EXPECT_NEAR(r.w, 100, 1e-3);
    EXPECT_TRUE(UiFrame::of(*badge).contains({568 + 400 - 50, 320 - 150}));
    EXPECT_FALSE(UiFrame::of(*badge).contains({568 + 400 - 150, 320 - 150}));
}

TEST_F(UiLayout, RotatedRectsHitTestInTheirOwnSpace) {
    Image* bar = UiBuilder::image(canvas, "Bar", UiPlace::at({0, 0}, {300, 20}));
    bar->transform().setLocalRotation(90);
    UiFrame f = UiFrame::of(*bar->gameObject());
    EXPECT_TRUE(f.contains({568, 320 - 140}));
    // This point would hit the unrotated bar, which spans x 418 to 718; turned, it spans only 558
    // to 578.
    EXPECT_FALSE(f.contains({568 + 140, 320}));
    EXPECT_NEAR(f.screenRect().h, 300, 1e-3);
}

TEST_F(UiLayout, DrawsCanvasesBySortOrderThenTreeOrderAndSkipsInactive) {
    GameObject* top = UiBuilder::canvas(world, "Top", 5);
    UiBuilder::image(top, "OnTop", UiPlace::at({0, 0}, {10, 10}), Color{1, 0, 0, 1});
    UiBuilder::image(canvas, "Back", UiPlace::at({0, 0}, {10, 10}), Color{0, 1, 0, 1});
    Image* hidden = UiBuilder::image(canvas, "Hidden", UiPlace::at({0, 0}, {10, 10}));
    UiBuilder::image(hidden->gameObject(), "Child", UiPlace::at({0, 0}, {10, 10}));
    // Child stays active itself, so its absence from the draws shows that a parent's state reaches
    // down.
    hidden->gameObject()->setActive(false);
    draw();
    ASSERT_EQ(renderer.draws.size(), 2u);
    EXPECT_EQ(renderer.draws[0].vertices[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(renderer.draws[1].vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.draws[0].texture, nullptr);  // no sprite: flat colour
}
