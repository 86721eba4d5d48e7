/*
 * Drives the gift, timed bonus and interstitial screens with simulated adverts and a clock the
 * tests can set. The gift tests press the real buttons, let the advert's load and play time pass,
 * then compare the stored counters, the recorded events and the text on screen. A derived fixture
 * swaps in slow advert settings to reach the waiting and giving-up paths, and one test draws
 * rewards directly to check their range and odds.
 */
#include <set>

#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PrefUtils.h"
#include "engine/device/FixedClock.h"
#include "engine/device/SeededRandom.h"
#include "engine/ui/Text.h"
#include "screens/AdBonusController.h"
#include "screens/BonusController.h"
#include "screens/InterAdController.h"
#include "screens/ScreenFlowFixture.h"
#include "services/DesktopRewardedVideo.h"

class GiftScreen : public ScreenFlow {
  protected:
    // The cast is unchecked, so it holds only while the fixture builds the runtime with a
    // FixedClock.
    engine::FixedClock& clock() { return static_cast<engine::FixedClock&>(rt->clock()); }
    AdBonusController* openGift() {
        open("BonasAdScene");
        return find<AdBonusController>();
    }
    // Asks for the video and watches it to its end.
    void takeGift(AdBonusController* c) {
        // An ASSERT in a helper leaves only the helper: the test is marked failed but its body
        // runs on after takeGift.
        ASSERT_TRUE(press(c->btnOk));
        // The extra second carries the run past the end of the video, so the result has been
        // handled when this returns.
        step(adverts.loadSeconds + adverts.videoSeconds + 1.0f);
    }
    std::string msg(AdBonusController* c) { return c->textMsg->text(); }
};

TEST_F(GiftScreen, AWatchedVideoGivesOneGiftStoredAndFlushed) {
    auto* c = openGift();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(shown(c->btnOk));
    // Both balances are read before the video because the kind of gift is drawn at random; the
    // branch below compares the one that applies.
    const int money = rt->gameState().gameManager().getMoney(),
              moons = rt->gameState().prefUtils().loadContinueCnt();
    takeGift(c);
    auto gifts = events("gift");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(rt->gameState().prefUtils().loadGiftGetCnt(), 1);
    EXPECT_EQ(rt->gameState().prefUtils().loadGiftGetSumCnt(), 1);
    EXPECT_EQ(rt->gameState().prefUtils().loadLastGiftTime(),
              rt->gameState().prefUtils().nowStamp());
    const int amount = gifts[0]["amount"];
    if (gifts[0]["kind"] == "orb") {
        EXPECT_EQ(rt->gameState().gameManager().getMoney(), money + amount);
    } else {
        EXPECT_EQ(rt->gameState().prefUtils().loadContinueCnt(), moons + 1);
    }
    EXPECT_EQ(c->textMsg->color(), AdBonusController::MSG_YELLOW);
    EXPECT_FALSE(shown(c->btnOk));
    // Flushed: a new run on the same folder has the gift.
    reopen();
    EXPECT_EQ(rt->gameState().prefUtils().loadGiftGetCnt(), 1);
}

TEST_F(GiftScreen, TheFifthGiftOfTheDayStopsTheOfferAndANewDayRestartsIt) {
    // Each round opens the screen again, so the offer is judged from the stored count at every
    // visit. Only after the last allowed gift must the button be gone.
    for (int i = 0; i < GameDefine::REWARD_GIFT_DAY_MAX; ++i) {
        auto* c = openGift();
        ASSERT_TRUE(shown(c->btnOk)) << "visit " << i;
        takeGift(c);
    }
    auto* c = openGift();
    EXPECT_FALSE(shown(c->btnOk));
    EXPECT_EQ(c->textHeader->text(),
              rt->gameState().langUtils().Get(LangUtils::KEY::BONAS_MSG_HEADER_STOP));
    EXPECT_EQ(msg(c), rt->gameState().langUtils().Get(LangUtils::KEY::BONAS_MSG_STOP));
    EXPECT_FALSE(rt->gameState().prefUtils().loadGiftBtnClicked());
    // One minute after midnight is a later calendar day.
    engine::LocalTime t = clock().now();
    // Setting 23:59:00 on the current date first makes the jump independent of the clock's
    // starting hour: 120 seconds later it is 00:01:00 on the next day.
    clock().set({t.year, t.month, t.day, 23, 59, 0});
    clock().advance(120);
    c = openGift();
    EXPECT_TRUE(shown(c->btnOk));
    EXPECT_EQ(rt->gameState().prefUtils().loadGiftGetCnt(), 0);
}

TEST_F(GiftScreen, ASkippedVideoGivesNothing) {
    auto* c = openGift();
    ASSERT_TRUE(press(c->btnOk));
    // Just past loading, so the video has begun but is far from its end when the close button is
    // pressed.
    step(adverts.loadSeconds + 0.2f);
    engine::GameObject* close = rt->engine().find(services::DesktopRewardedVideo::CLOSE_PATH);
    ASSERT_NE(close, nullptr);
    close->getComponent<engine::Button>()->click();
    step(1.0f);
    EXPECT_TRUE(events("gift").empty());
    EXPECT_EQ(rt->gameState().prefUtils().loadGiftGetCnt(), 0);
}

class GiftScreenSlowAdvert : public GiftScreen {
    void SetUp() override {
        // The advert settings must be in place before build(), which sets up the runtime for the
        // test.
        adverts = {30.0f, false, 2.0f};
        build();
    }
};

TEST_F(GiftScreenSlowAdvert, TheWaitGivesUpAfterTenSecondsAndBackLeaves) {
    auto* c = openGift();
    ASSERT_TRUE(press(c->btnOk));
    // 9.8 seconds in, the waiting panel is still up; at 10.2 it must be gone, with the error text
    // in its place and no gift counted.
    step(9.8f);
    EXPECT_TRUE(shown(c->panelOver));
    step(0.4f);
    EXPECT_FALSE(shown(c->panelOver));
    EXPECT_EQ(msg(c), rt->gameState().langUtils().Get(LangUtils::KEY::BONAS_MSG_RESULT_ERROR));
    EXPECT_EQ(rt->gameState().prefUtils().loadGiftGetCnt(), 0);
    ASSERT_TRUE(press(c->btnBack));
    EXPECT_EQ(events("load").back()["name"], "ChapterScene");
    EXPECT_FLOAT_EQ(events("load").back()["fade"].get<float>(), 0.5f);
}

TEST_F(GiftScreenSlowAdvert, BackWhileWaitingDropsTheHandlersAndLeaves) {
    auto* c = openGift();
    ASSERT_TRUE(press(c->btnOk));
    step(1.0f);
    ASSERT_TRUE(shown(c->panelOver));
    ASSERT_TRUE(press(c->btnBack));
    EXPECT_EQ(events("load").back()["name"], "ChapterScene");
    // The video that loads later finds no screen to call.
    step(31.0f);
    // Still on chapter select with no gift recorded, so the late video neither moved the player
    // nor paid out.
    EXPECT_EQ(rt->engine().sceneName(), "ChapterScene");
    EXPECT_TRUE(events("gift").empty());
}

TEST_F(GiftScreen, OrbRewardsAreTensFromFiftyToTwoHundred) {
    open("BonasAdScene");
    int continues = 0;
    std::set<int> orbs;
    // Enough draws to see every value: about 1000 are orbs, spread over (200 - 50) / 10 + 1 = 16
    // amounts, or some 60 each if they are even.
    for (int i = 0; i < 2000; ++i) {
        auto r = AdBonusController::drawReward(rt->engine());
        if (r.kind == AdBonusController::RewardKind::Continue) {
            EXPECT_EQ(r.amount, 1);
            ++continues;
            continue;
        }
        EXPECT_EQ(r.amount % 10, 0);
        EXPECT_GE(r.amount, GameDefine::REWARD_GIFT_ORB_MIN);
        EXPECT_LE(r.amount, GameDefine::REWARD_GIFT_ORB_MAX);
        orbs.insert(r.amount);
    }
    EXPECT_EQ(orbs.size(), 16u);  // every one of 50, 60, ... 200 comes up
    // For an even chance the standard deviation over 2000 draws is about 22, so a margin of 120 is
    // over five of them and chance alone will hardly fail it.
    EXPECT_NEAR(continues, 1000, 120);
}

TEST_F(GiftScreen, TimedBonusStampsItsTimeAfterThreeSeconds) {
    open("BonasScene");
    const std::string msg = find<BonusController>()->textMsg->text();
    // A leftover brace would mean the amount was never put into the message's placeholder.
    EXPECT_EQ(msg.find('{'), std::string::npos) << msg;
    EXPECT_NE(msg.find("200"), std::string::npos) << msg;
    step(2.9f);
    EXPECT_TRUE(events("load").empty());
    step(0.2f);
    ASSERT_EQ(events("load").size(), 1u);
    EXPECT_EQ(events("load")[0]["name"], "ChapterScene");
    EXPECT_EQ(rt->gameState().prefUtils().loadLastBonusTime(),
              rt->gameState().prefUtils().nowStamp());
}

TEST_F(GiftScreen, InterstitialCoversThePictureAndGoesToChapterSelect) {
    open("InterAdScene");
    auto* c = find<InterAdController>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(shown(c->blackPanel));
    // The load is requested as soon as the screen opens, while the black panel is showing; the
    // scene itself changes during the two seconds that follow.
    EXPECT_EQ(events("load").at(0)["name"], "ChapterScene");
    step(2.0f);
    EXPECT_EQ(rt->engine().sceneName(), "ChapterScene");
}
