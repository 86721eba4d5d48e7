#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusHighlight.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusStart.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

using namespace engine;
using Dir = FocusNavigator::Direction;

namespace {

// A 3 x 2 grid of buttons (A B C over D E F, 250 px apart, 150 px between the rows) that
// write their clicks down.
class Focus : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        const char* names[] = {"A", "B", "C", "D", "E", "F"};
        for (int i = 0; i < 6; ++i) {
            Vec2 at{-250.0f + 250.0f * static_cast<float>(i % 3), i < 3 ? 75.0f : -75.0f};
            buttons.push_back(add(canvas, names[i], at));
        }
    }
    Button* add(GameObject* parent, const std::string& name, Vec2 at) {
        Button* b = UiBuilder::button(parent, name, UiPlace::at(at, {200, 80}), name);
        b->addListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::string focusName() const {
        return nav.focused() ? nav.focused()->name() : std::string("none");
    }
    void steps(std::initializer_list<Dir> ds) {
        for (Dir d : ds) nav.move(d);
    }

    FocusNavigator nav{world, events};
    std::vector<Button*> buttons;
    std::vector<std::string> clicks;
};

}  // namespace

TEST(FocusPick, NearestThatWayWithTheCrossDistanceCountingDouble) {
    DesignRect from{100, 100, 100, 50};  // centre (150, 125)
    std::vector<DesignRect> rects = {
        {300, 100, 100, 50},  // 0: straight right, 200 away
        {220, 300, 100, 50},  // 1: down-right: 200 down, 120 across
        {100, 400, 100, 50},  // 2: straight down, 300 away
        {0, 100, 50, 50},     // 3: left
        {150, 0, 100, 30},    // 4: up, 50 across
    };
    EXPECT_EQ(FocusNavigator::pick(from, Dir::Right, rects), 0);
    EXPECT_EQ(FocusNavigator::pick(from, Dir::Down, rects), 2);  // 275 beats 175 + 2 x 120
    EXPECT_EQ(FocusNavigator::pick(from, Dir::Left, rects), 3);
    EXPECT_EQ(FocusNavigator::pick(from, Dir::Up, rects), 4);
    EXPECT_EQ(FocusNavigator::pick(from, Dir::Up, {{100, 300, 100, 50}}), -1);
    EXPECT_EQ(FocusNavigator::pick(from, Dir::Right, {}), -1);
    // Below and a little to the left is not "left": its centre is not past the left edge.
    EXPECT_EQ(FocusNavigator::pick(from, Dir::Left, {{60, 300, 100, 50}}), -1);
}

TEST_F(Focus, TheFirstStepShowsTheTopLeftAndLaterStepsMove) {
    EXPECT_FALSE(nav.shown());
    nav.move(Dir::Down);
    EXPECT_TRUE(nav.shown());
    EXPECT_EQ(focusName(), "A") << "the first step only reveals";
    struct Case {
        Dir d;
        const char* to;
    } path[] = {{Dir::Right, "B"}, {Dir::Right, "C"}, {Dir::Right, "C"}, {Dir::Down, "F"},
                {Dir::Left, "E"},  {Dir::Up, "B"},    {Dir::Up, "B"},    {Dir::Left, "A"}};
    for (const Case& c : path) {
        nav.move(c.d);
        EXPECT_EQ(focusName(), c.to);
    }
    EXPECT_EQ(nav.shownRect(), UiFrame::of(*buttons[0]->gameObject()).screenRect());
}

TEST_F(Focus, ConfirmTapsTheShownFocusOnly) {
    EXPECT_FALSE(nav.confirm()) << "a confirm with nothing shown only reveals";
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(focusName(), "A");
    nav.move(Dir::Right);
    EXPECT_TRUE(nav.confirm());
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

TEST_F(Focus, OnlyWhatATapCouldReachTakesTheFocus) {
    buttons[1]->setInteractable(false);                              // B
    buttons[2]->gameObject()->setActive(false);                      // C
    buttons[4]->gameObject()->transform().setLocalScale({0, 0, 1});  // E, shrunk to nothing
    std::vector<std::string> names;
    for (const auto& t : nav.targets()) names.push_back(t.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "D", "F"}));

    // A dialog's veil hides the screen; only the dialog's own buttons are left.
    GameObject* dialog = UiBuilder::canvas(world, "Dialog", 5);
    UiBuilder::image(dialog, "Veil", UiPlace::fill(), Color{0, 0, 0, 0.5f});
    add(dialog, "Yes", {-120, 0});
    add(dialog, "No", {120, 0});
    names.clear();
    for (const auto& t : nav.targets()) names.push_back(t.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Yes", "No"}));
    steps({Dir::Down, Dir::Right});
    EXPECT_EQ(focusName(), "No");
}

TEST_F(Focus, AHiddenFocusGoesToTheNearestAndAGoneOneToTheTop) {
    steps({Dir::Right, Dir::Right, Dir::Right});  // C
    buttons[2]->gameObject()->setActive(false);
    EXPECT_FALSE(nav.shown());
    nav.move(Dir::Left);
    EXPECT_EQ(focusName(), "F") << "nearest where C was; the step only shows it";
    nav.move(Dir::Left);
    EXPECT_EQ(focusName(), "E");
    world.destroy(buttons[4]->gameObject());
    frame();
    nav.move(Dir::Left);
    EXPECT_EQ(focusName(), "A") << "a new screen starts at the top";
}

TEST_F(Focus, BackAndPauseTapTheTopmostMarkedButton) {
    buttons[5]->setKeys(true, false);  // F: the screen's back button
    buttons[3]->setKeys(false, true);  // D: its pause button
    EXPECT_TRUE(nav.back());
    EXPECT_TRUE(nav.pause());
    EXPECT_EQ(clicks, (std::vector<std::string>{"F", "D"}));
    EXPECT_FALSE(nav.shown()) << "back and pause need no visible focus";

    GameObject* dialog = UiBuilder::canvas(world, "Dialog", 5);
    UiBuilder::image(dialog, "Veil", UiPlace::fill(), Color{0, 0, 0, 0.5f});
    add(dialog, "Close", {0, 0})->setKeys(true, false);
    clicks.clear();
    EXPECT_TRUE(nav.back());
    EXPECT_FALSE(nav.pause()) << "the screen's pause button lies under the veil";
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
}

// The pad's back button taps the menu key's button; on a screen without one it goes back.
TEST_F(Focus, MenuTapsItsMarkedButtonElseGoesBack) {
    buttons[5]->setKeys(true, false);
    EXPECT_TRUE(nav.menu());
    EXPECT_EQ(clicks, std::vector<std::string>{"F"});
    buttons[1]->setKeys(false, false, true);
    EXPECT_TRUE(nav.menu());
    EXPECT_EQ(clicks, (std::vector<std::string>{"F", "B"}));
    Input input;
    input.install(world);
    nav.install(input);
    nav.holdOnly();  // the battle's hold: the menu key still answers, like pause
    input.pushNav({NavEvent::Type::Menu});
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"F", "B", "B"}));
}

// Back while typing ends the typing (the pad's B, or a keyboard's Escape the field took first);
// the next back leaves as before.
TEST_F(Focus, BackWhileTypingOnlyEndsTheEdit) {
    auto* field = UiBuilder::inputField(canvas, "Code", UiPlace::at({0, -220}, {300, 56}), "----");
    buttons[5]->setKeys(true, false);
    Input input;
    input.install(world);
    nav.install(input);
    click(field->gameObject());
    frame();
    ASSERT_TRUE(field->focused());
    input.pushNav({NavEvent::Type::Back});
    frame();
    EXPECT_FALSE(field->focused());
    EXPECT_TRUE(clicks.empty()) << "the screen stays";
    input.pushNav({NavEvent::Type::Back});
    frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"F"});

    click(field->gameObject());
    frame();
    events.key(UiKey::Escape);  // the field takes a keyboard's Escape before the focus does
    input.pushNav({NavEvent::Type::Back});
    frame();
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(clicks, std::vector<std::string>{"F"});
}

// While typing, left and right are the caret's; up and down still leave the field.
TEST_F(Focus, SidewaysStepsWhileTypingStayWithTheField) {
    auto* field = UiBuilder::inputField(canvas, "Code", UiPlace::at({0, -220}, {300, 56}), "----");
    Input input;
    input.install(world);
    nav.install(input);
    for (int i = 0; i < 5 && nav.focused() != field->gameObject(); ++i) {
        input.pushNav({NavEvent::Type::Down});
        frame();
    }
    ASSERT_EQ(nav.focused(), field->gameObject());
    input.pushNav({NavEvent::Type::Confirm});
    frame();
    ASSERT_TRUE(field->focused());
    for (auto type : {NavEvent::Type::Left, NavEvent::Type::Right}) {
        input.pushNav({type});
        frame();
        EXPECT_TRUE(field->focused());
        EXPECT_EQ(nav.focused(), field->gameObject());
    }
    input.pushNav({NavEvent::Type::Up});
    frame();
    EXPECT_NE(nav.focused(), field->gameObject());
}

namespace {

// A screen that takes the back key itself, counting.
class ScreenBack : public Behaviour, public BackKeyHandler {
  public:
    int backs = 0;
    bool backKeyPressed() override {
        ++backs;
        return true;
    }
};

}  // namespace

TEST_F(Focus, WithNoBackButtonTheScreensOwnBackAnswers) {
    EXPECT_FALSE(nav.back()) << "nobody takes it yet";
    auto* screen = world.createObject("Screen")->addComponent<ScreenBack>();
    EXPECT_TRUE(nav.back());
    EXPECT_EQ(screen->backs, 1);
    buttons[5]->setKeys(true, false);
    EXPECT_TRUE(nav.back());
    EXPECT_EQ(screen->backs, 1) << "a back button within reach comes first";
    EXPECT_EQ(clicks, std::vector<std::string>{"F"});
    buttons[5]->setKeys(false, false);
    screen->gameObject()->setActive(false);
    EXPECT_FALSE(nav.back()) << "a hidden screen takes nothing";
    EXPECT_TRUE(clicks.size() == 1 && screen->backs == 1);
}

TEST_F(Focus, PadStepsComeThroughInputAndATouchHidesTheFocus) {
    Input input;
    input.install(world);
    nav.install(input);
    input.pushNav({NavEvent::Type::Right});  // reveals A
    input.pushNav({NavEvent::Type::Right});  // B
    input.pushNav({NavEvent::Type::Confirm});
    frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    EXPECT_TRUE(nav.shown());
    input.pushPointer({PointerEvent::Type::Down, {5, 5}, {}, 0, true});
    input.pushPointer({PointerEvent::Type::Up, {5, 5}, {}, 0, true});
    frame();
    EXPECT_FALSE(nav.shown());
    EXPECT_EQ(focusName(), "B") << "hidden, not forgotten";
}

// A volume slider under the grid: left and right step it (and let go each time), up and down
// still move the focus; a slider that is off lets the focus pass sideways as before.
TEST_F(Focus, LeftAndRightStepAFocusedSlider) {
    Slider* s = UiBuilder::slider(canvas, "Volume", UiPlace::at({0, -200}, {300, 40}),
                                  Color{1, 1, 1, 1}, true);
    s->setRange(0, 10);
    s->setWholeNumbers(true);
    s->setValue(5, false);
    std::vector<float> released;
    s->addReleaseListener([&](float v) { released.push_back(v); });
    steps({Dir::Down, Dir::Down, Dir::Right, Dir::Down});  // reveal A, D, E, the slider
    ASSERT_EQ(focusName(), "Volume");
    struct Case {
        Dir d;
        float value;
    } path[] = {{Dir::Right, 6}, {Dir::Right, 7}, {Dir::Left, 6}, {Dir::Left, 5}};
    for (const Case& c : path) {
        nav.move(c.d);
        EXPECT_EQ(focusName(), "Volume");
        EXPECT_FLOAT_EQ(s->value(), c.value);
    }
    EXPECT_EQ(released, (std::vector<float>{6, 7, 6, 5}));
    s->setValue(10, false);
    nav.move(Dir::Right);
    EXPECT_FLOAT_EQ(s->value(), 10) << "held at the end of the range";
    nav.move(Dir::Up);
    EXPECT_EQ(focusName(), "E");
}

TEST(SliderStep, ATenthOfTheRangeUnlessWholeNumbers) {
    Engine world;
    auto* s = world.createObject("s")->addComponent<Slider>();
    s->setRange(0, 2);
    s->setValue(1, false);
    s->step(1);
    EXPECT_FLOAT_EQ(s->value(), 1.2f);
    s->setInteractable(false);
    s->step(-1);
    EXPECT_FLOAT_EQ(s->value(), 1.2f) << "a life bar is not stepped";
}

TEST_F(Focus, HoldOnlyFramesIgnoreStepsAndConfirmButNotPause) {
    Input input;
    input.install(world);
    nav.install(input);
    buttons[3]->setKeys(false, true);
    nav.holdOnly();  // asked during a frame, in force for the next frame's input
    input.pushNav({NavEvent::Type::Right});
    input.pushNav({NavEvent::Type::Confirm});
    input.pushNav({NavEvent::Type::Pause});
    frame();
    EXPECT_FALSE(nav.shown());
    EXPECT_EQ(clicks, std::vector<std::string>{"D"});
    input.pushNav({NavEvent::Type::Right});  // nobody asked again: the menu is back
    frame();
    EXPECT_TRUE(nav.shown());
}

TEST_F(Focus, TheHighlightFramesTheFocusOverTheUi) {
    FocusHighlight highlight(world, nav);
    draw();
    highlight.draw(renderer);
    size_t plain = renderer.draws.size();
    draw();
    highlight.draw(renderer);
    EXPECT_EQ(renderer.draws.size(), plain) << "nothing while the focus does not show";
    nav.move(Dir::Down);
    draw();
    highlight.draw(renderer);
    ASSERT_EQ(renderer.draws.size(), plain + 3);
    // Everything drawn lies around A: outside its inner edge, within 16 px of its rect.
    DesignRect a = UiFrame::of(*buttons[0]->gameObject()).screenRect();
    for (size_t i = plain; i < renderer.draws.size(); ++i) {
        for (const Vertex& v : renderer.draws[i].vertices) {
            EXPECT_GE(v.pos.x, a.x - 16.01f);
            EXPECT_LE(v.pos.x, a.x + a.w + 16.01f);
            EXPECT_GE(v.pos.y, a.y - 16.01f);
            EXPECT_LE(v.pos.y, a.y + a.h + 16.01f);
        }
    }
}

namespace {

// Eight rows of a list that shows three, beside the grid, and a back button under it.
class FocusList : public Focus {
  protected:
    void SetUp() override {
        Focus::SetUp();
        for (Button* b : buttons) b->gameObject()->setActive(false);
        list = UiBuilder::scrollView(canvas, "List", UiPlace::at({0, 0}, {300, 180}), 8 * 60.0f);
        for (int i = 0; i < 8; ++i) {
            UiPlace row;
            row.anchorMin = {0, 1};
            row.anchorMax = {1, 1};
            row.pivot = {0.5f, 1};
            row.size = {0, 60};
            row.position = {0, -60.0f * static_cast<float>(i)};
            std::string name = "Row " + std::to_string(i);
            Button* b = UiBuilder::button(list->content(), name, row, name);
            b->addListener([this, name] { clicks.push_back(name); });
        }
        add(canvas, "Back", {0, -200});
        frame();
    }
    bool focusInView() {
        DesignRect view = UiFrame::of(*list->gameObject()).screenRect();
        DesignRect r = UiFrame::of(*nav.focused()).screenRect();
        return r.y >= view.y - 0.01f && r.y + r.h <= view.y + view.h + 0.01f;
    }
    ScrollView* list = nullptr;
};

}  // namespace

// Rows scrolled out of view are one step away: the list follows the focus both ways, and
// confirm taps the row where it now shows.
TEST_F(FocusList, SteppingPastTheViewScrollsTheFocusedRowIn) {
    nav.move(Dir::Down);
    ASSERT_EQ(focusName(), "Row 0");
    for (int i = 1; i < 8; ++i) {
        nav.move(Dir::Down);
        ASSERT_EQ(focusName(), "Row " + std::to_string(i));
        EXPECT_TRUE(focusInView()) << focusName();
        EXPECT_TRUE(nav.shown());
    }
    EXPECT_NEAR(list->normalizedPosition(), 0, 1e-3);
    nav.move(Dir::Down);
    EXPECT_EQ(focusName(), "Back") << "past the last row";
    ASSERT_TRUE(nav.confirm());
    for (int i = 0; i < 5; ++i) nav.move(Dir::Up);
    EXPECT_EQ(focusName(), "Row 3");
    EXPECT_TRUE(focusInView());
    ASSERT_TRUE(nav.confirm());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back", "Row 3"}));
}

TEST_F(FocusList, ACoveredListOffersNoHiddenRows) {
    Image* blocker = UiBuilder::image(canvas, "Blocker", UiPlace::fill(), Color{0, 0, 0, 0});
    Button* ok = add(blocker->gameObject(), "Ok", {400, 0});
    (void)ok;
    std::vector<std::string> names;
    for (const auto& t : nav.targets()) names.push_back(t.object->name());
    EXPECT_EQ(names, std::vector<std::string>{"Ok"});
}

// A control that opens a panel names the panel's control to start on; closing the panel
// hands the focus back to the opener.
TEST_F(Focus, TheFocusFollowsAFocusStartAndComesBack) {
    Input input;
    input.install(world);
    nav.install(input);
    GameObject* panel = nullptr;
    buttons[1]->addListener([&] {
        Image* blocker = UiBuilder::image(canvas, "Panel", UiPlace::fill(), Color{0, 0, 0, 0.5f});
        panel = blocker->gameObject();
        add(panel, "First", {-100, 0});
        add(panel, "Chosen", {100, 0})->gameObject()->addComponent<FocusStart>();
        add(panel, "Last", {300, 0})->addListener([&] { panel->setActive(false); });
    });
    input.pushNav({NavEvent::Type::Right});  // reveals A
    input.pushNav({NavEvent::Type::Right});  // B
    input.pushNav({NavEvent::Type::Confirm});
    frame();
    EXPECT_EQ(focusName(), "Chosen") << "no press lost on the way";
    EXPECT_TRUE(nav.shown());
    input.pushNav({NavEvent::Type::Right});
    input.pushNav({NavEvent::Type::Confirm});
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "Last"}));
    EXPECT_EQ(focusName(), "B");
    EXPECT_TRUE(nav.shown());
}
