/*
 * Counts the sounds the null audio records while menus are used by touch and by pad. Taps are sent
 * as pointer events at a control's centre and pad presses through the focus navigator, so both
 * take the input route instead of calling a button's handler. The counts add up over a run, so
 * tests either compare before and after or rely on starting from zero.
 */
#include "ScreenFlowFixture.h"

#include "data/GameDefine.h"

#include "engine/audio/NullAudio.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiFrame.h"
#include "screens/ConfigController.h"

// Every press on a menu answers with its sound, heard through the runtime's null audio: a
// tap and a pad's confirm alike, a back button softer, and no press twice.
namespace {

class MenuSound : public ScreenFlow {
  protected:
    // A reference dynamic_cast throws if the runtime has any other audio, so a wrong set-up fails
    // at once instead of counting nothing.
    engine::NullAudio& audio() { return dynamic_cast<engine::NullAudio&>(rt->audio()); }
    int plays(const std::string& clip) { return audio().playsOf("Sound/" + clip); }
    // A finger down and up on the object's centre.
    bool tap(const std::string& path) { return tap(rt->engine().find(path)); }
    bool tap(engine::GameObject* o) {
        // A hidden control reports false and sends no events, so callers wrap the tap in
        // ASSERT_TRUE.
        if (!shown(o)) return false;
        engine::DesignRect r = engine::UiFrame::of(*o).screenRect();
        engine::Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        rt->events().pointerDown(at);
        rt->events().pointerUp(at);
        return true;
    }
};

}  // namespace

TEST_F(MenuSound, ATapOnAMenuButtonPlaysItsSound) {
    struct Case {
        const char* scene;
        const char* button;
        const char* clip;
    } cases[] = {
        {"ChapterScene", "Canvas/BtnShop", "se_button"},
        {"ShopScene", "Canvas/Kuma", "se_panel"},
        {"ShopScene", "Canvas/BtnBack", "se_back"},
        {"BonasAdScene", "Canvas/Panel/BtnOk", "se_coin"},
        {"SoundScene", "Canvas/BtnBack", "se_back"},
        {"ContinueScene", "Canvas/Panel/BtnNo", "se_button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        restart();  // a fresh game: the last tap's change of screen is still under way
        rt->gameState().gameManager().load();
        clearChapters(2);
        open(c.scene);
        step(1);
        // Counted after the screen has opened and settled, so a sound from the opening is not
        // taken for the tap's.
        const int before = plays(c.clip);
        ASSERT_TRUE(tap(c.button));
        EXPECT_EQ(plays(c.clip), before + 1);
    }
}

TEST_F(MenuSound, APadConfirmAndBackSoundLikeTaps) {
    open("ShopScene");
    step(1);
    engine::FocusNavigator& pad = rt->focus();
    pad.move(engine::FocusNavigator::Direction::Down);  // shows the focus
    ASSERT_NE(pad.focused(), nullptr);
    // The focus may land on a control with any of these three sounds, so their sum is compared: it
    // must rise by exactly one, whichever played.
    const int clicks = plays("se_button") + plays("se_panel") + plays("se_item");
    ASSERT_TRUE(pad.confirm());
    EXPECT_EQ(plays("se_button") + plays("se_panel") + plays("se_item"), clicks + 1)
        << pad.focused()->name();
    EXPECT_EQ(plays("se_back"), 0);
    ASSERT_TRUE(pad.back());
    EXPECT_EQ(plays("se_back"), 1);
}

TEST_F(MenuSound, TheFlashToggleClicksOnceFromItsScreen) {
    open("ConfigScene");
    step(1);
    ASSERT_TRUE(tap("Canvas/Panel/More/BtnFlash"));
    // Exactly 1 rules out a double click on the toggle; the next tap then takes the same count to
    // 2.
    EXPECT_EQ(plays("se_button"), 1);
    ASSERT_TRUE(tap("Canvas/Panel/BtnPrivacy"));
    EXPECT_EQ(plays("se_button"), 2);
}

TEST_F(MenuSound, TheLanguageChoiceClicksWhenOpenedAndWhenAnOptionIsPicked) {
    open("ConfigScene");
    step(1);
    auto* menu = find<ConfigController>()->dropDownLang;
    ASSERT_TRUE(tap("Canvas/Panel/ConfigLanguage/DropDownLang"));
    ASSERT_TRUE(menu->isOpen());
    EXPECT_EQ(plays("se_button"), 1);
    // Read once the menu is open, since these are the rows to be tapped. They follow the order of
    // LANG_LIST, so row 2 must select LANG_LIST[2].
    std::vector<engine::GameObject*> options = menu->items();
    ASSERT_EQ(options.size(), GameDefine::LANG_LIST.size());
    ASSERT_TRUE(tap(options[2]));
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(plays("se_button"), 2);
    EXPECT_EQ(rt->gameState().langUtils().getCurrentLang(), GameDefine::LANG_LIST[2]);
}
