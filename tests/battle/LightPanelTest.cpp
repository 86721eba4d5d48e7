/*
 * Drives the battle's light panel inside a real run: the sun is lit, the panel opened and its rows
 * and buttons pressed, and the outcome is read from the widgets, the saved preferences and the
 * run's event log. Orbs and free uses live in the preferences, so a test saves them first and
 * opens the panel afterwards. Opening stops game time, which is why a test steps the run only once
 * a purchase or a cancel has closed the panel. The panel's rows come in a fixed order that the
 * index constants rely on.
 */
#include <fmt/format.h>

#include "BattleRunFixture.h"
#include "battle/LightItem.h"
#include "battle/LightPanel.h"
#include "battle/StatusPanel.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/LightInfo.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// These are positions in the list that open() returns, not light ids. Row 2 has no constant and is
// written as a plain number in the price table.
constexpr int NORMAL = 0;
constexpr int CROSS = 1;
constexpr int SIGNAL = 3;
constexpr int FLARE = 4;

}  // namespace

// The light panel of a battle whose sun has dropped in and turns.
class LightPanelRun : public BattleRun {
  protected:
    MainController* mc = nullptr;
    LightPanel* panel = nullptr;

    void startLit() {
        start({trigger("op_sun_appear"), trigger("marker", 1000)});
        // Five seconds let the sun drop in before a test touches the panel; the marker's long time
        // keeps the run from reaching its clear meanwhile.
        step(5);
        mc = director();
        panel = mc->lightPanel;
        ASSERT_NE(panel, nullptr);
    }
    // Opens the panel as the light button does and returns its rows in list order.
    std::vector<LightItem*> open() {
        mc->showStatusScene();
        std::vector<LightItem*> rows;
        for (engine::Transform* t : panel->contentsLight->transform().children()) {
            // A destroyed row can still hang in the list until it is flushed. Counting it would
            // shift the indices and break the row counts the tests expect.
            if (t->gameObject()->isDestroyed()) continue;
            if (auto* row = t->gameObject()->getComponent<LightItem>()) rows.push_back(row);
        }
        return rows;
    }
    // Taps a light's row, then the open button; false if either could not be pressed.
    bool buy(int index) {
        // The rows are fetched anew on each purchase, so the one pressed belongs to the list now
        // on show.
        auto rows = open();
        if (index >= static_cast<int>(rows.size())) return false;
        // The row comes first because it selects the light that the open button then buys. If the
        // row cannot be pressed, && leaves the open button alone and nothing is bought.
        return press(rows[static_cast<size_t>(index)]->btnLace) && press(panel->buttonOpen);
    }
    std::string lastSunLight() const {
        auto lit = events("sun_light");
        // back() needs a list with something in it, so a run that has lit nothing yet is handled
        // first.
        return lit.empty() ? "" : lit.back()["id"].get<std::string>();
    }
};

// The balance stays at 0, so free uses have to cover all ten purchases. The first round shows 10
// and saves 9, the last shows 1 and saves 0, and after it the row falls back to its price of 100
// orbs.
TEST_F(LightPanelRun, FreeUsesOfTheCrossLightAreSpentBeforeOrbs) {
    rt->gameState().prefUtils().saveLightCnt("LightCross", 10);
    startLit();
    for (int left = 10; left >= 1; --left) {
        SCOPED_TRACE(left);
        auto rows = open();
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[CROSS]->textMoney->text(), fmt::format("x0(残り{}回)", left));
        // Game time stands still here, so the purchase has to close the panel before the step
        // below can bring the new light on.
        EXPECT_EQ(rt->engine().time().timeScale(), 0.0f);
        ASSERT_TRUE(press(rows[CROSS]->btnLace));
        ASSERT_TRUE(press(panel->buttonOpen));
        EXPECT_FALSE(rt->prefs().hasUnsavedChanges());  // a spent free use is written at once
        EXPECT_EQ(rt->gameState().prefUtils().loadMoney(), 0);
        EXPECT_EQ(rt->gameState().prefUtils().loadLightCnt("LightCross"), left - 1);
        step(3);
        EXPECT_EQ(lastSunLight(), "LightCross");
    }
    auto rows = open();
    EXPECT_EQ(rows[CROSS]->textMoney->text(), "x100");
    // The panel opens on the light the sun carries; with no orbs it cannot be bought again.
    EXPECT_EQ(panel->selectLightItem, rows[CROSS]);
    EXPECT_EQ(panel->textLightName->text(),
              rt->gameState().langUtils().Get(LangUtils::KEY::STATUS_LIGHT_CROSS_NAME));
    EXPECT_FALSE(panel->buttonOpen->interactable());
}

TEST_F(LightPanelRun, RowsShowEachLightsLaceAndPrice) {
    struct Case {
        int index;
        const char* price;
        const char* lace;
    } cases[] = {
        {NORMAL, "x0", "Lace/lace_normal"}, {CROSS, "x100", "Lace/lace_cross"},
        {2, "x150", "Lace/lace_3way"},      {SIGNAL, "x250", "Lace/lace_signal"},
        {FLARE, "x300", "Lace/lace_flare"},
    };
    startLit();
    auto rows = open();
    // Stops the test before the table reads rows 0 to 4 of a shorter list.
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lace);
        LightItem* row = rows[static_cast<size_t>(c.index)];
        EXPECT_EQ(row->textMoney->text(), c.price);
        auto* img = row->btnLace->gameObject()->getComponent<engine::Image>();
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->sprite(), c.lace);
        // The carried light's row is picked out; the others keep the template's look.
        EXPECT_EQ(img->color() == engine::Color::white(), c.index != NORMAL);
    }
}

// The cross light's price of 100 is tried from both sides: 99 orbs keep the button off, 100 turn
// it on, and one free use turns it on with no orbs at all.
TEST_F(LightPanelRun, OpenButtonNeedsTheOrbsOrAFreeUse) {
    struct Case {
        const char* name;
        int orbs;
        int freeUses;
        int index;
        bool interactable;
    } cases[] = {
        {"one orb short", 99, 0, CROSS, false},
        {"exactly the price", 100, 0, CROSS, true},
        {"a free use", 0, 1, CROSS, true},
        {"the normal light is free", 0, 0, NORMAL, true},
        {"flare without orbs", 0, 0, FLARE, false},
    };
    startLit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are written in each case, so nothing carries over: the free use of the third
        // case is back to 0 in the fourth.
        rt->gameState().prefUtils().saveMoney(c.orbs);
        rt->gameState().prefUtils().saveLightCnt("LightCross", c.freeUses);
        auto rows = open();
        ASSERT_TRUE(press(rows[static_cast<size_t>(c.index)]->btnLace));
        EXPECT_EQ(panel->buttonOpen->interactable(), c.interactable);
        engine::Color label = panel->buttonOpen->label()->color();
        // A white label goes with a button that can be pressed, another colour with a greyed one.
        EXPECT_EQ(label == engine::Color::white(), c.interactable);
        // Cancelling buys nothing, so the sun still carries the normal light when the next case
        // opens the panel.
        press(panel->btnCancel);
    }
}

// The balance goes 250, 150, 50, 50: two cross lights at 100 each, though the second is already
// carried, then the normal light for nothing.
TEST_F(LightPanelRun, OpeningPaysAgainEvenForTheCarriedLight) {
    startLit();
    // Saving the balance directly logs no money event, so the two events counted at the end come
    // from the purchases alone.
    rt->gameState().prefUtils().saveMoney(250);
    ASSERT_TRUE(buy(CROSS));
    EXPECT_EQ(rt->gameState().prefUtils().loadMoney(), 150);
    EXPECT_EQ(mc->statusPanel->textMoney->text(), "x000150");
    EXPECT_EQ(rt->engine().time().timeScale(), 1.0f);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    step(3);
    ASSERT_TRUE(buy(CROSS));
    EXPECT_EQ(rt->gameState().prefUtils().loadMoney(), 50);
    step(3);
    ASSERT_TRUE(buy(NORMAL));
    EXPECT_EQ(rt->gameState().prefUtils().loadMoney(), 50);
    step(3);
    auto lit = events("sun_light");
    // The purchases are counted from the end of the log, since the sun may have lit up before the
    // first of them.
    ASSERT_GE(lit.size(), 3u);
    EXPECT_EQ(lit[lit.size() - 3]["id"], "LightCross");
    EXPECT_EQ(lit[lit.size() - 2]["id"], "LightCross");
    EXPECT_EQ(lit.back()["id"], "LightNormal");
    EXPECT_EQ(rt->gameState().gameManager().currentLightInfo->id, "LightNormal");
    // Spent orbs are told like earned ones; the free light changes nothing.
    auto money = events("money");
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[0]["value"], 150);
    EXPECT_EQ(money[1]["value"], 50);
}

TEST_F(LightPanelRun, CancelKeepsLightAndOrbsAndEndsFastForward) {
    startLit();
    rt->gameState().prefUtils().saveMoney(500);
    // Fast forward is on before the panel opens, so a scale of 1 after cancelling shows that
    // closing the panel does not bring the fast speed back.
    mc->quickEvent();
    auto rows = open();
    ASSERT_TRUE(press(rows[CROSS]->btnLace));
    // Counted just before cancelling and compared three seconds later, the same wait that lets a
    // bought light come on in the other tests.
    size_t litBefore = events("sun_light").size();
    ASSERT_TRUE(press(panel->btnCancel));
    EXPECT_EQ(rt->engine().time().timeScale(), 1.0f);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    step(3);
    EXPECT_EQ(events("sun_light").size(), litBefore);
    EXPECT_EQ(rt->gameState().gameManager().currentLightInfo->id, "LightNormal");
    EXPECT_EQ(rt->gameState().prefUtils().loadMoney(), 500);
}

// Short numbers are filled with zeros, so 5 orbs read x000005 and 2 continues x002, while 999999
// and 999 fill their widths exactly.
TEST_F(LightPanelRun, StatusStripPadsOrbsToSixDigitsAndContinuesToThree) {
    struct Case {
        int orbs, continues;
        const char* orbText;
        const char* continueText;
    } cases[] = {
        {5, 12, "x000005", "x012"},
        {120, 2, "x000120", "x002"},
        {999999, 999, "x999999", "x999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orbText);
        restart();
        rt->gameState().prefUtils().saveChapterClearRank("Chapter01",
                                                         1);  // past the first chapter's continues
        // The values are saved after the restart and before the start, so they are in place when
        // the strip reads them on its first frame.
        rt->gameState().prefUtils().saveMoney(c.orbs);
        rt->gameState().prefUtils().saveContinueCnt(c.continues);
        start({trigger("marker", 1000)});
        step(STEP);  // the scene's objects start on its first frame
        // startLit() is not called here, so mc and panel are still null and the strip is reached
        // through director().
        StatusPanel* strip = director()->statusPanel;
        EXPECT_EQ(strip->textMoney->text(), c.orbText);
        EXPECT_EQ(strip->textLife->text(), c.continueText);
    }
}

TEST_F(LightPanelRun, DetailEndsWithTheStatsInBrackets) {
    struct Case {
        int index;
        const char* name;
        const char* detail;
    } cases[] = {
        {SIGNAL, "Signal Light",
         "A beam that breathes wide and narrow,\nlike a lighthouse keeping time.\n"
         "(Speed:3   Power:4   Time:45)"},
        {NORMAL, "Sunbeam",
         "The Sun's own gentle beam.\nIt never burns out.\n(Speed:2   Power:2   Time:Endless)"},
        {CROSS, "Cross Light",
         "Beams in the shape of a cross.\nSlow to turn, but it watches every side.\n"
         "(Speed:1   Power:1   Time:60)"},
    };
    rt->gameState().prefUtils().saveChapterClearRank("Chapter01",
                                                     1);  // the stored language, not the device's
    // The expected texts are English, so the language has to be saved before the run puts its
    // texts together.
    rt->gameState().prefUtils().saveLang(LangUtils::LANGUAGE::ENGLISH);
    startLit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = open();
        ASSERT_TRUE(press(rows[static_cast<size_t>(c.index)]->btnLace));
        EXPECT_EQ(panel->textLightName->text(), c.name);
        EXPECT_EQ(panel->textLightDetail->text(), c.detail);
        press(panel->btnCancel);
    }
}

// A greyed button says why and shows the balance against the price, in plain numbers.
TEST_F(LightPanelRun, AGreyedButtonSaysWhyAndShowsTheBalance) {
    startLit();
    ASSERT_NE(panel->textBalance, nullptr);
    ASSERT_NE(panel->textReason, nullptr);
    rt->gameState().prefUtils().saveMoney(8);
    // With no free use left, orbs are the only way to pay, and 8 against a price of 100 must grey
    // the button.
    rt->gameState().prefUtils().saveLightCnt("LightCross", 0);
    auto rows = open();
    ASSERT_TRUE(press(rows[CROSS]->btnLace));
    EXPECT_EQ(panel->textBalance->text(), "Your orbs: 8 / 100");
    EXPECT_EQ(panel->textReason->text(), "Not enough orbs");
    // Picking another row while the panel is open replaces both texts. The normal light costs
    // nothing, so the balance stands alone with no price beside it.
    ASSERT_TRUE(press(rows[NORMAL]->btnLace));
    EXPECT_EQ(panel->textBalance->text(), "Your orbs: 8");
    EXPECT_EQ(panel->textReason->text(), "");
    press(panel->btnCancel);
}

// The light lesson tops the cheapest paid light up to one free use; it never piles them up.
TEST_F(LightPanelRun, TheLessonsGiftIsOneFreeUseOfTheCheapLight) {
    startLit();
    struct Case {
        int before, after;
    } cases[] = {{0, 1}, {1, 1}, {10, 10}};
    // The case of 10 shows that the gift is a floor: simply writing 1 would pass the first two
    // cases but lose nine uses here.
    for (const auto& c : cases) {
        rt->gameState().prefUtils().saveLightCnt("LightCross", c.before);
        LightPanel::giftCheapLight(rt->gameState());
        EXPECT_EQ(rt->gameState().prefUtils().loadLightCnt("LightCross"), c.after) << c.before;
    }
    // The gift has been given three times by now, so a use handed to this light by mistake would
    // show.
    EXPECT_EQ(rt->gameState().prefUtils().loadLightCnt("Light3way"), 0);
}
