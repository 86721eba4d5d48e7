/*
 * Walks long lists with pad steps down, on one scene per parameter, and checks that the focused
 * row stays inside its list's view. The loop remembers the last row focused and the furthest
 * scroll; afterwards these are compared with the list's lowest row and its ability to scroll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFrame.h"
#include "screens/ScreenFlowFixture.h"

namespace {

class PadListScroll : public ScreenFlow, public ::testing::WithParamInterface<const char*> {};

// The lists walked by pad alone: every step keeps the focus framed on a row within its
// list's view, and the list scrolls down to its end.
TEST_P(PadListScroll, DownStepsWalkTheWholeListInView) {
    open(GetParam());
    step(1.0f);
    engine::FocusNavigator& pad = rt->focus();
    engine::ScrollView* walked = nullptr;
    engine::GameObject* lastRow = nullptr;
    float scrolled = 0;
    // Sixty steps is the limit for reaching the end, so a list needing more would fail the
    // last-row check.
    for (int i = 0; i < 60; ++i) {
        pad.move(engine::FocusNavigator::Direction::Down);
        step(STEP);
        ASSERT_TRUE(pad.shown()) << "step " << i;
        for (const auto& t : pad.targets()) {
            if (t.object != pad.focused() || !t.scroll) continue;
            walked = t.scroll;
            lastRow = t.object;
            scrolled = std::max(scrolled, t.scroll->offset());
            engine::DesignRect view = engine::UiFrame::of(*t.scroll->viewport()).screenRect();
            // Half a unit of slack absorbs rounding. With a view from 100 to 500, a row 80 high
            // may have its top anywhere from 99.5 to 420.5.
            EXPECT_GE(t.rect.y, view.y - 0.5f) << "step " << i;
            EXPECT_LE(t.rect.y + t.rect.h, view.y + view.h + 0.5f) << "step " << i;
        }
    }
    ASSERT_NE(walked, nullptr) << "the focus never entered a list";
    engine::GameObject* bottom = nullptr;
    float bottomY = -1e9f;
    for (const auto& t : pad.targets()) {
        // y grows downwards, so the largest y in the walked list is its last row.
        if (t.scroll != walked || t.rect.y <= bottomY) continue;
        bottom = t.object;
        bottomY = t.rect.y;
    }
    EXPECT_EQ(lastRow, bottom) << "down to the list's last row";
    // A list that fits its view has nothing to scroll, so movement is required only of longer
    // ones.
    if (walked->maxOffset() > 0) {
        EXPECT_GT(scrolled, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(LongLists, PadListScroll,
                         ::testing::Values("BookScene", "LibraryScene", "TrophyScene",
                                           "SoundScene"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
