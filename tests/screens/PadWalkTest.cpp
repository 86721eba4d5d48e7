#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/FocusNavigator.h"
#include "screens/ScreenFlowFixture.h"

// Every control a finger can reach on a menu screen is reached by the pad's arrows alone,
// with the focus frame shown on something after each step. The walk is a search: each new
// control found is re-reached from a fresh start along the steps that found it, so a list's
// scroll position is what the player would have.
namespace {

using Direction = engine::FocusNavigator::Direction;

struct Screen {
    const char* scene;
    float settle;  // past the screen's own tap block and grow-in
};

class PadWalk : public ScreenFlow, public ::testing::WithParamInterface<Screen> {
  protected:
    std::vector<engine::GameObject*> controls;  // the tap targets as the screen opens

    // A fresh start: the whole game cleared, so every menu button shows.
    void start() {
        restart();
        rt->gameState().gameManager().load();
        clearChapters(7, true);
        open(GetParam().scene, false);
        step(GetParam().settle);
        controls.clear();
        for (const auto& t : rt->focus().targets()) controls.push_back(t.object);
    }
    // The first step only reveals the focus; then the path. The index of the focused
    // control among those the screen opened with, or -1.
    int walk(const std::vector<Direction>& path) {
        engine::FocusNavigator& pad = rt->focus();
        pad.move(Direction::Down);
        step(STEP);
        for (Direction d : path) {
            pad.move(d);
            step(STEP);
            if (!pad.shown()) return -2;
        }
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i] == pad.focused()) return static_cast<int>(i);
        return -1;
    }
};

std::string describe(const std::vector<Direction>& path) {
    const char* names[] = {"up", "down", "left", "right"};
    std::string out;
    for (Direction d : path) out += std::string(names[static_cast<int>(d)]) + " ";
    return out;
}

TEST_P(PadWalk, ArrowsReachEveryControl) {
    start();
    ASSERT_FALSE(controls.empty());
    int first = walk({});
    ASSERT_GE(first, 0) << "the first step shows the focus on a control";
    std::map<int, std::vector<Direction>> found{{first, {}}};
    std::deque<int> todo{first};
    while (!todo.empty()) {
        std::vector<Direction> path = found[todo.front()];
        todo.pop_front();
        for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            std::vector<Direction> next = path;
            next.push_back(d);
            start();
            int at = walk(next);
            ASSERT_NE(at, -2) << "the focus frame vanished after " << describe(next);
            ASSERT_GE(at, 0) << "the focus left the screen's controls after " << describe(next);
            if (found.emplace(at, next).second) todo.push_back(at);
        }
    }
    start();
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(found.count(static_cast<int>(i)))
            << controls[i]->name() << " (control " << i << ") is out of the pad's reach";
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, PadWalk,
                         ::testing::Values(Screen{"ChapterScene", 4}, Screen{"ShopScene", 2},
                                           Screen{"AboutScene", 2}, Screen{"MailScene", 2},
                                           Screen{"PresentScene", 2}, Screen{"BonasScene", 1},
                                           Screen{"BonasAdScene", 2}, Screen{"ReviewScene", 2},
                                           Screen{"ArchiveScene", 2}, Screen{"ContinueScene", 2},
                                           Screen{"GameoverScene", 8}, Screen{"ShareScene", 7},
                                           Screen{"ConfigScene", 2}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
