/*
 * Drives a drop-down through its life: opening, choosing, dismissing, scrolling a long list and
 * being destroyed. The fixture puts a five-option menu on the canvas and logs what its listener
 * hears, so a test can tell a real change from a silent one. The open list is an object of its
 * own, found in the world by the drop-down's name plus " List", and it goes away over a following
 * frame rather than at the moment of closing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiDropdown : public uitest::UiTest {
  protected:
    void SetUp() override {
        // The base set-up creates the canvas that the menu is placed on, so it has to run first.
        UiTest::SetUp();
        menu = UiBuilder::dropdown(canvas, "Language", UiPlace::at({0, 100}, {240, 48}),
                                   {"日本語", "English", "한국어", "简体中文", "繁體中文"});
        menu->addListener([this](int v) { heard.push_back(v); });
    }

    Dropdown* menu = nullptr;
    std::vector<int> heard;
};

}  // namespace

TEST_F(UiDropdown, ChoosingAnOptionSetsTheValueTellsListenersAndCloses) {
    EXPECT_EQ(menu->value(), 0);
    EXPECT_EQ(menu->caption()->text(), "日本語");
    click(menu->gameObject());
    ASSERT_TRUE(menu->isOpen());
    std::vector<GameObject*> items = menu->items();
    ASSERT_EQ(items.size(), 5u);
    // The list opens just below the drop-down, one row per option.
    DesignRect own = UiFrame::of(*menu->gameObject()).screenRect();
    // Rows are measured while the list is open, since closing it destroys them.
    DesignRect first = UiFrame::of(*items[0]).screenRect();
    EXPECT_NEAR(first.y, own.y + own.h, 1e-3);
    EXPECT_NEAR(first.h, own.h, 1e-3);

    click(items[2]);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(menu->value(), 2);
    EXPECT_EQ(menu->caption()->text(), "한국어");
    EXPECT_EQ(heard, (std::vector<int>{2}));
    // Closing takes effect at once for isOpen(), but the list object is looked for after a frame,
    // when its destruction has been carried out.
    frame();
    EXPECT_EQ(world.find("Language List"), nullptr);
}

TEST_F(UiDropdown, ClickingOutsideClosesWithoutAChoice) {
    int behind = 0;
    UiBuilder::button(canvas, "Behind", UiPlace::at({0, -250}, {200, 60}), "Behind")
        ->addListener([&] { ++behind; });
    click(menu->gameObject());
    ASSERT_TRUE(menu->isOpen());
    // A placement at y -250 is at screen y 570, the middle of the button behind.
    click(Vec2{568, 320 + 250});  // over the button, but the list's blocker takes it
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(behind, 0);
    EXPECT_TRUE(heard.empty());
    click(menu->gameObject());
    click(menu->gameObject());  // a second click on the drop-down closes it too
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiDropdown, SameChoiceAndQuietChangesAreNotHeard) {
    click(menu->gameObject());
    // Option 0 is already the value, so picking it again is no change.
    click(menu->items()[0]);
    EXPECT_TRUE(heard.empty());
    menu->setValue(4, false);
    EXPECT_EQ(menu->caption()->text(), "繁體中文");
    // 99 is held to the last index, 4, which is already the value, so listeners stay quiet
    // although this call does not ask for silence.
    menu->setValue(99);
    EXPECT_EQ(menu->value(), 4);
    EXPECT_TRUE(heard.empty());
    menu->setValue(-5);
    // -5 is held to 0. That differs from 4, so it is the first change to be heard.
    EXPECT_EQ(heard, (std::vector<int>{0}));
    menu->setOptions({});
    // With no options there is no valid index, so the value becomes -1 and a click opens nothing.
    EXPECT_EQ(menu->value(), -1);
    click(menu->gameObject());
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(UiDropdown, LongListsScrollAndOpenAboveWhenLowOnTheScreen) {
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back("Chapter " + std::to_string(i + 1));
    Dropdown* low =
        UiBuilder::dropdown(canvas, "Chapters", UiPlace::at({0, -280}, {240, 48}), many);
    low->setMaxVisibleItems(4);
    // Index 10 lies beyond the four visible rows, so the list has to scroll when it opens.
    low->setValue(10);
    click(low->gameObject());
    ASSERT_TRUE(low->isOpen());
    std::vector<GameObject*> items = low->items();
    ASSERT_EQ(items.size(), 12u);
    DesignRect own = UiFrame::of(*low->gameObject()).screenRect();
    // No room below: the list's four visible rows stand above the drop-down...
    GameObject* panel = low->list()->findChild("Blocker/List");
    DesignRect list = UiFrame::of(*panel).screenRect();
    // The drop-down is centred at y 600 and spans 576 to 624. Four rows of 48 take 192 px, so the
    // list stands from 384 to 576.
    EXPECT_NEAR(list.y + list.h, own.y, 1e-3);
    EXPECT_NEAR(list.h, 4 * own.h, 1e-3);
    // ...scrolled so the chosen row shows, and clickable there.
    DesignRect chosen = UiFrame::of(*items[10]).screenRect();
    EXPECT_GE(chosen.y, list.y - 1e-3);
    EXPECT_LE(chosen.y + chosen.h, list.y + list.h + 1e-3);
    // click() presses the row's real screen centre, so the last row must be within reach beside
    // the chosen one.
    click(items[11]);
    EXPECT_EQ(low->value(), 11);
}

TEST_F(UiDropdown, DestroyingTheDropdownTakesItsListAlong) {
    click(menu->gameObject());
    ASSERT_NE(world.find("Language List"), nullptr);
    world.destroy(menu->gameObject());
    frame();
    // A second frame leaves room for a list whose destruction is requested while the first one
    // removes the drop-down.
    frame();
    EXPECT_EQ(world.find("Language List"), nullptr);
}

TEST_F(UiDropdown, TheBackKeyClosesAnOpenListWithoutAChoice) {
    FocusNavigator nav{world, events};
    EXPECT_FALSE(menu->backKeyPressed()) << "a closed list passes the key on";
    click(menu->gameObject());
    ASSERT_TRUE(menu->isOpen());
    // back() returns true when something used the key. With the list closed, the same call below
    // returns false.
    EXPECT_TRUE(nav.back());
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(nav.back());
}
