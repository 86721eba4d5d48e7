/*
 * Drives the shop screen through its buttons and checks the stored umbrella choice, the row frames
 * and labels, the keeper's lines and the scenes it asks for. Each test opens the shop through the
 * fixture, presses buttons and then compares three places: the widgets, the preferences and the
 * trace events. A press takes effect at once, so many checks follow it without a frame in between;
 * the link button is animated and needs time to pass first.
 */
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenFlowFixture.h"
#include "screens/ShopController.h"
#include "screens/ShopItem.h"

class ShopScreen : public ScreenFlow {
  protected:
    ShopController* openShop() {
        open("ShopScene");
        step(0.1f);
        auto* c = find<ShopController>();
        // An ASSERT cannot be used in a function that returns a value, so a null controller is
        // reported here and still returned.
        EXPECT_NE(c, nullptr);
        return c;
    }
    static std::string label(engine::Button* b) {
        auto* t = b->gameObject()->getComponentInChildren<engine::Text>();
        return t ? t->text() : "";
    }
    static engine::Color frame(ShopItem* row) { return row->frame()->color(); }
    // The link button's visibility is read from its scale: 0 is out of sight and 1 is full size.
    static float linkScale(ShopController* c) {
        return c->buttonLink->gameObject()->transform().localScale().x;
    }
};

TEST_F(ShopScreen, EquipMovesFromAToBAndSwapsFramesAndLabels) {
    auto* c = openShop();
    ASSERT_TRUE(c->tmpShopItemUmbA && c->tmpShopItemUmbB);
    ASSERT_TRUE(press(c->tmpShopItemUmbA->btnChange));
    EXPECT_TRUE(rt->gameState().prefUtils().loadUmb_A_Equip());
    // B is pressed while A is still equipped, so this one press has to clear A's flag as well as
    // set B's.
    ASSERT_TRUE(press(c->tmpShopItemUmbB->btnChange));
    EXPECT_FALSE(rt->gameState().prefUtils().loadUmb_A_Equip());
    EXPECT_TRUE(rt->gameState().prefUtils().loadUmb_B_Equip());
    EXPECT_EQ(frame(c->tmpShopItemUmbB), ShopController::FRAME_EQUIPPED);
    EXPECT_EQ(frame(c->tmpShopItemUmbA), ShopController::FRAME_PLAIN);
    // The label names what the next press will do, so the equipped umbrella offers to take it off
    // and the other offers to put it on.
    EXPECT_EQ(label(c->tmpShopItemUmbB->btnChange),
              rt->gameState().langUtils().Get(LangUtils::KEY::SHOP_UMB_BTN_EQUIP_OFF));
    EXPECT_EQ(label(c->tmpShopItemUmbA->btnChange),
              rt->gameState().langUtils().Get(LangUtils::KEY::SHOP_UMB_BTN_EQUIP_ON));
    auto equips = events("equip");
    ASSERT_EQ(equips.size(), 2u);
    EXPECT_EQ(equips[1]["umbrella"], "B");
}

TEST_F(ShopScreen, PressingATwiceCarriesNoUmbrellaAndTheChoiceIsFlushed) {
    auto* c = openShop();
    press(c->tmpShopItemUmbA->btnChange);
    // The second press on an equipped umbrella takes it off, and the trace records that as "none".
    press(c->tmpShopItemUmbA->btnChange);
    EXPECT_FALSE(rt->gameState().prefUtils().loadUmb_A_Equip());
    EXPECT_FALSE(rt->gameState().prefUtils().loadUmb_B_Equip());
    EXPECT_EQ(events("equip").back()["umbrella"], "none");
    // A new run on the same data folder reads what the screen stored.
    press(c->tmpShopItemUmbB->btnChange);
    // This destroys the runtime, and c with it; from here on the choice can only come from the
    // data folder.
    reopen();
    EXPECT_TRUE(rt->gameState().prefUtils().loadUmb_B_Equip());
}

TEST_F(ShopScreen, KeeperLinesCycleAndTheLinkButtonFollowsTheLine) {
    auto* c = openShop();
    // This local list hides the fixture's trace lines of the same name.
    const auto& lines = rt->gameState().langUtils().getShopMsgList();
    ASSERT_GE(lines.size(), 2u);
    size_t withLink = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line with a link followed by one without is needed so that the loop below sees the
        // button both appear and go away again. The size check keeps i + 1 inside the list.
        if (!lines[i].url.empty() && i + 1 < lines.size() && lines[i + 1].url.empty()) {
            withLink = i;
            break;
        }
    }
    ASSERT_LT(withLink, lines.size())
        << "the shop file needs a line with a link before one without";
    EXPECT_FLOAT_EQ(linkScale(c), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Press i shows line i, counting from 0, so the first line appears at the first press and
        // not on opening.
        press(c->buttonAttack);
        EXPECT_EQ(c->textKumaMsg->text(), lines[i].msg);
        // One second lets the button's scale reach its end value before it is compared.
        step(1.0f);
        EXPECT_FLOAT_EQ(linkScale(c), lines[i].url.empty() ? 0.0f : 1.0f) << "line " << i;
    }
    press(c->buttonAttack);  // the (n + 1)-th press
    EXPECT_EQ(c->textKumaMsg->text(), lines[0].msg);
}

TEST_F(ShopScreen, TheTenthPresentPressOpensThePresentScreen) {
    auto* c = openShop();
    // No frames run between the presses, so the count does not depend on time. The empty load list
    // also shows that opening the shop through the fixture records no load event.
    for (int i = 0; i < 9; ++i) press(c->buttonShopPresent);
    EXPECT_TRUE(events("load").empty());
    press(c->buttonShopPresent);
    auto loads = events("load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["name"], "PresentScene");
    EXPECT_FLOAT_EQ(loads[0]["fade"].get<float>(), 0.5f);
}

TEST_F(ShopScreen, RowsShowTheUmbrellasOfTheItemList) {
    auto* c = openShop();
    EXPECT_EQ(c->tmpShopItemUmbA->image->sprite(), "Item/umbrella_blue");
    EXPECT_EQ(c->tmpShopItemUmbB->image->sprite(), "Item/umbrella_red");
    EXPECT_EQ(c->tmpShopItemUmbA->textName->text(),
              rt->gameState().langUtils().Get("SHOP_NAME_UMB_A"));
    // The load event is written during the press itself, so no frame is needed before reading it.
    ASSERT_TRUE(press(c->buttonBack));
    EXPECT_EQ(events("load").at(0)["name"], "ChapterScene");
}
