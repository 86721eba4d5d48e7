#include "ScreenFlowFixture.h"

#include <SDL.h>

#include "app/GameScreen.h"
#include "battle/LightPanel.h"
#include "battle/MainController.h"
#include "battle/Sun.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputField.h"

// A gamepad plays: its SDL events go through the translator the window uses, into the
// runtime's input, and from there to the battle's hold and the menus' focus.
namespace {

class PadPlay : public ScreenFlow {
  protected:
    engine::SdlInputTranslator sdl{GameScreen::designSize()};

    void SetUp() override {
        ScreenFlow::SetUp();
        sdl.pads().setDevices(
            {[](int index) { return static_cast<SDL_JoystickID>(index); }, [](SDL_JoystickID) {}});
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        feed(added);
    }
    void feed(const SDL_Event& e) { sdl.handle(e, rt->input()); }
    void button(Uint8 b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = b;
        feed(e);
    }
    // A press and release, then a frame to take it in.
    void tap(Uint8 b) {
        button(b, true);
        button(b, false);
        step(STEP);
    }
    void trigger(Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        e.caxis.value = value;
        feed(e);
    }
    std::string focusName() {
        engine::GameObject* f = rt->focus().focused();
        return f && rt->focus().shown() ? f->name() : std::string("none");
    }
    float timeScale() { return rt->engine().time().timeScale(); }
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP); ++i) {
            if (done()) return true;
            step(STEP);
        }
        return done();
    }
    std::vector<std::string> loads() const {
        std::vector<std::string> out;
        for (const auto& l : events("load")) out.push_back(l["name"]);
        return out;
    }
};

}  // namespace

TEST_F(PadPlay, HoldingTurnsTheSunAndStartPauses) {
    rt->startBattle("Chapter01", false);
    MainController* mc = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            mc = find<MainController>();
            return mc && mc->sun && mc->sun->isRotate();
        },
        60));
    engine::Transform& sun = mc->sun->transform();

    // Released it turns clockwise; A held, counter-clockwise; the trigger holds as well.
    float a0 = sun.rotation();
    step(0.5f);
    float a1 = sun.rotation();
    EXPECT_LT(a1, a0);
    button(SDL_CONTROLLER_BUTTON_A, true);
    step(0.5f);
    float a2 = sun.rotation();
    EXPECT_GT(a2, a1);
    button(SDL_CONTROLLER_BUTTON_A, false);
    trigger(30000);
    step(0.5f);
    EXPECT_GT(sun.rotation(), a2);
    trigger(0);
    step(0.5f);
    EXPECT_FALSE(rt->input().isHeld());

    // While the Sun turns, the d-pad and A reach no button.
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(focusName(), "none");
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_FALSE(shown(mc->lightPanel));

    // Start pauses, start again goes on; B goes on too.
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(shown(mc->panelPause));
    EXPECT_FLOAT_EQ(timeScale(), 0);
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(shown(mc->panelPause));
    EXPECT_FLOAT_EQ(timeScale(), 1);
    tap(SDL_CONTROLLER_BUTTON_START);
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(shown(mc->panelPause));
    EXPECT_FLOAT_EQ(timeScale(), 1);

    // Paused, the focus walks the pause panel: down to stop, whose dialog B closes again.
    tap(SDL_CONTROLLER_BUTTON_START);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focusName(), "BtnPauseBack");
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focusName(), "BtnStop");
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(shown(mc->stopGamePanel));
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(shown(mc->stopGamePanel));
    EXPECT_TRUE(shown(mc->panelPause));
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(PadPlay, TheMenusFollowTheFocus) {
    clearChapters(1);
    open("ChapterScene");
    step(3);  // past the screen's tap block
    EXPECT_EQ(focusName(), "none");
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focusName(), "BtnTitle") << "the first step shows the topmost control";
    // The title on top, the chapter list on the left, play in the middle, settings low right.
    struct Step {
        Uint8 button;
        const char* to;
    } path[] = {{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "BtnPlay"},
                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "BtnConfig"},
                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "BtnConfig"},
                {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "BtnPlay"},
                {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "BtnSelect"},
                {SDL_CONTROLLER_BUTTON_DPAD_UP, "BtnTitle"},
                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "BtnPlay"},
                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "BtnConfig"}};
    for (const Step& s : path) {
        tap(s.button);
        EXPECT_EQ(focusName(), s.to);
    }
    ASSERT_EQ(focusName(), "BtnConfig");
    tap(SDL_CONTROLLER_BUTTON_A);
    step(2);
    // Settings by the stick: a push shows the focus on the language, the next one moves it down to
    // the flashing toggle.
    for (int push = 0; push < 2; ++push) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
        e.caxis.value = 30000;
        feed(e);
        e.caxis.value = 0;
        feed(e);
        step(STEP);
    }
    EXPECT_EQ(focusName(), "BtnFlash");
    tap(SDL_CONTROLLER_BUTTON_B);
    step(2);
    EXPECT_EQ(loads(), (std::vector<std::string>{"ConfigScene", "ChapterScene"}));

    // A touch hides the focus again.
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_NE(focusName(), "none");
    rt->input().pushPointer({engine::PointerEvent::Type::Down, {5, 5}, {}, 0, true});
    rt->input().pushPointer({engine::PointerEvent::Type::Up, {5, 5}, {}, 0, true});
    step(STEP);
    EXPECT_EQ(focusName(), "none");
}

// B on the hub asks first; the focus lands on No, so a stray A after it keeps playing.
TEST_F(PadPlay, BOnChapterSelectAsksBeforeQuitting) {
    open("ChapterScene");
    step(3);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(focusName(), "BtnTitle");
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(focusName(), "BtnQuitNo");
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(rt->engine().quitRequested());
    EXPECT_EQ(focusName(), "BtnTitle") << "the focus returns where it was";
    tap(SDL_CONTROLLER_BUTTON_B);
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(rt->engine().quitRequested());
    EXPECT_EQ(focusName(), "BtnTitle");
    tap(SDL_CONTROLLER_BUTTON_B);
    tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(focusName(), "BtnQuitYes");
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(rt->engine().quitRequested());
    EXPECT_TRUE(loads().empty());
}

// The light panel by pad: while the Sun turns, the pad's back button opens it, the arrows walk
// it and B closes it again.
TEST_F(PadPlay, TheBackButtonOpensTheLightPanel) {
    rt->gameState().gameManager().load();
    clearChapters(1);
    rt->startBattle("Chapter02", false);
    MainController* mc = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            mc = find<MainController>();
            return mc && mc->sun && mc->sun->isRotate() && mc->btnPause &&
                   mc->btnPause->interactable() && shown(mc->btnPause);
        },
        60));
    step(3);  // into the walk, past the opening's own speed changes
    tap(SDL_CONTROLLER_BUTTON_BACK);
    step(0.5f);
    ASSERT_TRUE(shown(mc->lightPanel));
    EXPECT_FLOAT_EQ(timeScale(), 0);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_NE(focusName(), "none") << "the panel's controls take the focus";
    tap(SDL_CONTROLLER_BUTTON_B);
    step(0.5f);
    EXPECT_FALSE(shown(mc->lightPanel));
    EXPECT_FALSE(shown(mc->panelPause)) << "B closed the light panel, nothing else";
}

// The present code by pad: A on the field starts typing (the platform's keyboard), B ends the
// typing and keeps the screen, the arrows reach ok, and B again leaves.
TEST_F(PadPlay, ThePresentFieldIsTypedIntoAndLeftByPad) {
    open("PresentScene");
    step(2);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(focusName(), "InputCode");
    auto* field = find<engine::InputField>();
    ASSERT_NE(field, nullptr);
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(field->focused());
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(field->focused());
    EXPECT_TRUE(loads().empty()) << "B ended the typing only";
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(focusName(), "BtnOk");
    tap(SDL_CONTROLLER_BUTTON_B);
    step(1);
    EXPECT_EQ(loads(), std::vector<std::string>{"ChapterScene"});
}
