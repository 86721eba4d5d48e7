/*
 * Drives the config, about and review screens and checks what the player sees, what is stored and
 * which scene is loaded next. A test opens a scene, finds its controller, then presses buttons or
 * moves the pad's focus and reads back labels, preferences and logged events. A device language
 * has to be set before the scene opens, since the first start picks it up. In the pad tests a
 * frame is stepped after the list opens or closes, before the focus is read or the next key is
 * sent.
 */
#include "data/GameManager.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "screens/AboutController.h"
#include "screens/ConfigController.h"
#include "screens/LinkItem.h"
#include "screens/ReviewController.h"
#include "screens/ScreenFlowFixture.h"

using Lang = LangUtils::LANGUAGE;

class MenuScreens : public ScreenFlow {};

TEST_F(MenuScreens, ConfigOnAKoreanDeviceShowsKoreaAndZhTwStores41) {
    // A first start takes the device's language.
    auto* device = dynamic_cast<engine::HeadlessPlatform*>(
        rt->engine().services().find<engine::PlatformServices>());
    ASSERT_NE(device, nullptr);
    device->setLanguage("ko-KR");
    open("ConfigScene");
    auto* c = find<ConfigController>();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->dropDownLang, nullptr);
    EXPECT_EQ(c->dropDownLang->options(),
              (std::vector<std::string>{"JAPANESE", "ENGLISH", "KOREA", "ZH_CN", "ZH_TW"}));
    // value() is an index into options(), so the name is looked up rather than comparing with a
    // bare 2.
    EXPECT_EQ(c->dropDownLang->options().at(c->dropDownLang->value()), "KOREA");
    // Index 4 is ZH_TW in the list above, but what is stored and logged is the language's own
    // number, 41. List position and stored value must not be mixed up.
    c->dropDownLang->setValue(4);
    EXPECT_EQ(static_cast<int>(rt->gameState().prefUtils().loadLang()), 41);
    EXPECT_EQ(rt->gameState().langUtils().getCurrentLang(), Lang::ZH_TW);
    EXPECT_EQ(events("lang").at(0)["value"], 41);
    // The open screen's labels follow at once, in the Chinese font.
    auto* back = c->btnBack->gameObject()->getComponentInChildren<engine::Text>();
    EXPECT_EQ(back->text(), rt->gameState().langUtils().Get("CONFIG_BTN_BACK"));
    EXPECT_EQ(back->fontPath(), LangUtils::FONT_CHINESE);
    // Going back to Japanese shows that the font is chosen again on each change and does not stay
    // on the Chinese one.
    c->dropDownLang->setValue(0);
    EXPECT_EQ(back->fontPath(), LangUtils::FONT_DEFAULT);
}

TEST_F(MenuScreens, AboutKeepsTheNamedRowsAndCreditsWhatTheBuildUses) {
    open("AboutScene");
    auto* c = find<AboutController>();
    ASSERT_NE(c, nullptr);
    for (LinkItem* row :
         {c->linkItemSound, c->linkItemLace, c->linkItemTeam, c->linkItemLang, c->linkItemLangKorea,
          c->linkItemLangChina, c->linkItemFont1, c->linkItemFont2})
        ASSERT_NE(row, nullptr);
    // The row itself is kept; only its link button is hidden.
    EXPECT_FALSE(shown(c->linkItemLang->btnLink));
    EXPECT_TRUE(shown(c->linkItemSound->btnLink));
    EXPECT_EQ(c->linkItemFont1->textTitle->text(), "Font1");
    EXPECT_NE(c->linkItemFont1->textName->text().find("Noto Sans CJK"), std::string::npos);
    // Eight rows are named above, so more than eight children means the list holds further
    // entries.
    EXPECT_GT(c->itemList->transform().children().size(), 8u);
    EXPECT_FALSE(shown(c->btnEnding));
    const std::string version = c->textAppVersion->text();
    // rfind from position 0 tests for a prefix: the text has to begin with the translated label.
    // The size check then makes sure that something follows it.
    EXPECT_EQ(version.rfind(rt->gameState().langUtils().Get(LangUtils::KEY::ABOUT_APP_VERSION), 0),
              0u);
    EXPECT_GT(version.size(),
              rt->gameState().langUtils().Get(LangUtils::KEY::ABOUT_APP_VERSION).size());
}

TEST_F(MenuScreens, ReviewYesCountsAndStaysNoGoesBack) {
    open("ReviewScene");
    auto* c = find<ReviewController>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(shown(c->imgOver));
    ASSERT_TRUE(press(c->btnReview));
    EXPECT_EQ(rt->gameState().prefUtils().loadReviewClicked(), 1);
    // Saying yes only counts the click. With no load logged so far, the first load event below
    // must come from the cancel button.
    EXPECT_TRUE(events("load").empty());
    ASSERT_TRUE(press(c->btnCancel));
    EXPECT_EQ(events("load").at(0)["name"], "ChapterScene");
}

TEST(ReviewPlatform, OnlyIosSkipsTheRequest) {
    // An empty platform name counts as not iOS, so the request is made there.
    EXPECT_TRUE(ReviewController::skipsOn("iOS"));
    for (const char* p : {"Android", "Linux", "Windows", "Mac OS X", ""})
        EXPECT_FALSE(ReviewController::skipsOn(p)) << p;
}

// The open language list hides the back button: the back key closes the list first, and only
// the next one leaves the screen.
TEST_F(MenuScreens, TheBackKeyClosesTheOpenLanguageListBeforeLeaving) {
    open("ConfigScene");
    step(1.0f);
    auto* c = find<ConfigController>();
    engine::FocusNavigator& pad = rt->focus();
    // The first move only makes the focus visible and does not step past the top control, so
    // confirm opens the language list.
    pad.move(engine::FocusNavigator::Direction::Down);  // shows the focus on the top control
    ASSERT_EQ(pad.focused(), c->dropDownLang->gameObject());
    ASSERT_TRUE(pad.confirm());
    ASSERT_TRUE(c->dropDownLang->isOpen());
    // Remembered because closing the list with the back key must not choose the entry that has the
    // focus.
    const auto lang = rt->gameState().langUtils().getCurrentLang();
    EXPECT_TRUE(pad.back());
    EXPECT_FALSE(c->dropDownLang->isOpen());
    EXPECT_EQ(rt->gameState().langUtils().getCurrentLang(), lang);
    EXPECT_TRUE(events("load").empty());
    step(STEP);
    EXPECT_TRUE(pad.back());
    // Exactly one load in total shows that the first back key did not also leave the screen.
    ASSERT_EQ(events("load").size(), 1u);
    EXPECT_EQ(events("load")[0]["name"], "ChapterScene");
}

// The language list opened by pad starts on the language in use, so the next step already
// moves from it; after the choice the focus is back on the list's button.
TEST_F(MenuScreens, ThePadOpensTheLanguageListOnTheCurrentLanguage) {
    auto* device = dynamic_cast<engine::HeadlessPlatform*>(
        rt->engine().services().find<engine::PlatformServices>());
    ASSERT_NE(device, nullptr);
    device->setLanguage("ko-KR");
    open("ConfigScene");
    step(1.0f);
    auto* c = find<ConfigController>();
    engine::FocusNavigator& pad = rt->focus();
    pad.move(engine::FocusNavigator::Direction::Down);
    ASSERT_TRUE(pad.confirm());
    step(STEP);
    ASSERT_TRUE(c->dropDownLang->isOpen());
    const auto items = c->dropDownLang->items();
    ASSERT_EQ(items.size(), 5u);
    // The ko-KR device makes KOREA the current language, index 2 of the list. One step down from
    // there is index 3, ZH_CN, which the confirm below selects. Had the focus started at the top,
    // the same step would give ENGLISH.
    EXPECT_EQ(pad.focused(), items[2]) << "KOREA";
    EXPECT_TRUE(pad.shown());
    pad.move(engine::FocusNavigator::Direction::Down);
    ASSERT_TRUE(pad.confirm());
    step(STEP);
    EXPECT_FALSE(c->dropDownLang->isOpen());
    EXPECT_EQ(rt->gameState().langUtils().getCurrentLang(), Lang::ZH_CN);
    // The list's entries are gone by now, so the focus has to return to a control that remains.
    EXPECT_EQ(pad.focused(), c->dropDownLang->gameObject());
    EXPECT_TRUE(pad.shown());
}
