/*
 * Runs chapter select through first start, progress, selection, hard mode, mail, gifts and
 * quitting. Most tests load the game, write progress, open the scene and then step its clock,
 * because selection, fades and tap blocks all take time. Results come from the controller's
 * widgets, the current chapter in the game manager and the logged "select" and "load" events.
 * Checks set just before and just after a limit pin down the delays.
 */
#include "screens/ChapterController.h"

#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "data/TrophyUtils.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "screens/ChapterListItem.h"
#include "screens/ConfigController.h"
#include "screens/ScreenFlowFixture.h"
#include "services/PushMessages.h"

namespace {

// Nine chapters, so the list is taller than its view and scrolling shows.
std::string longChapterList() {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= 9; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        // Pictures repeat after seven: chapter 8 gives (8 - 1) % 7 + 1 = 1 and chapter 9 gives 2.
        const std::string art = "chapter0" + std::to_string((i - 1) % 7 + 1);
        list.push_back({{"chapterId", "Chapter" + n},
                        {"no", "CHAPTER_01_NO"},
                        {"title", "CHAPTER_01_TITLE"},
                        {"thumbnail", art}});
    }
    // Returned as JSON text, to be put in place of the chapter list resource before the game
    // manager loads it.
    return nlohmann::json({{"chapterInfoList", list}}).dump();
}

}  // namespace

class ChapterSelect : public ScreenFlow {};

TEST_F(ChapterSelect, FirstStartListsOnlyTheTutorialWithConfigAlone) {
    open("ChapterScene");
    // Lets the first selection and its fades finish, so that the play picture has reached its full
    // alpha.
    step(2.0f);
    auto* c = find<ChapterController>();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->chapterItemList.size(), 1u);
    EXPECT_EQ(c->selectChapterListItem, c->chapterItemList[0]);
    EXPECT_EQ(rt->gameState().gameManager().currentChapterInfo.chapterId, "Chapter01");
    EXPECT_TRUE(shown(c->btnPlay));
    EXPECT_NEAR(c->imagePlay->color().a, ChapterController::PLAY_ALPHA, 1e-3);
    for (engine::Button* b : {c->btnShop, c->btnAbout, c->btnBook, c->btnSound, c->btnGift})
        EXPECT_FALSE(shown(b));
    EXPECT_TRUE(shown(c->btnConfig));
    EXPECT_FALSE(shown(c->goModeHard));
    // The _white picture belongs to a chapter that can be played now; the first-clear test shows
    // the plain one while play is held back.
    EXPECT_EQ(c->imageChapter->sprite(), "ChapterImg/chapter01_white");
}

TEST_F(ChapterSelect, ProgressWithoutHardModeSelectsNothingAndScrollsToTheSecondRow) {
    // Has to come before load(), which would otherwise read the normal list.
    rt->resources().putText("Chapter/chapterList", longChapterList());
    rt->gameState().gameManager().load();
    clearChapters(6);
    open("ChapterScene");
    step(1.0f);
    auto* c = find<ChapterController>();
    // Six cleared chapters plus the next one to play.
    ASSERT_EQ(c->chapterItemList.size(), 7u);
    EXPECT_EQ(c->selectChapterListItem, nullptr);
    EXPECT_FALSE(shown(c->btnPlay));
    EXPECT_FLOAT_EQ(c->imageChapter->color().a, 0);
    // 1 is the top of the list, so one row of seven down is 1 - 1/7, about 0.857.
    EXPECT_NEAR(c->scrollRect->normalizedPosition(), 1.0f - 1.0f / 7.0f, 1e-3);
    EXPECT_TRUE(events("select").empty());
    EXPECT_TRUE(shown(c->btnShop));
}

TEST_F(ChapterSelect, FirstClearMovesToTheNextChapterAfterFourSeconds) {
    rt->gameState().gameManager().load();
    clearChapters(1);
    chooseChapter(0);
    // Set by hand, as if the battle had just been won. It must be in place before the scene opens
    // and is used up by the move to the next chapter.
    rt->gameState().gameManager().currentChapterFirstClear = true;
    open("ChapterScene");
    auto* c = find<ChapterController>();
    // 3.9 seconds is just short of the four-second wait; the 0.2 added further down goes just past
    // it.
    step(3.9f);
    EXPECT_EQ(rt->gameState().gameManager().currentChapterInfo.chapterId, "Chapter01");
    EXPECT_EQ(c->imageChapter->sprite(), "ChapterImg/chapter01");
    EXPECT_FLOAT_EQ(c->imagePlay->color().a, 0);  // no play buttons for the cleared chapter
    step(0.2f);
    EXPECT_EQ(rt->gameState().gameManager().currentChapterInfo.chapterId, "Chapter02");
    EXPECT_EQ(c->selectChapterListItem, c->chapterItemList.at(1));
    step(3.0f);
    EXPECT_EQ(c->imageChapter->sprite(), "ChapterImg/chapter02_white");
    EXPECT_NEAR(c->imagePlay->color().a, ChapterController::PLAY_ALPHA, 1e-3);
    EXPECT_FALSE(rt->gameState().gameManager().currentChapterFirstClear);
    auto selects = events("select");
    // One for the cleared chapter on opening and one for the move to the next.
    ASSERT_EQ(selects.size(), 2u);
    EXPECT_EQ(selects[1]["chapterId"], "Chapter02");
}

TEST_F(ChapterSelect, TwoMenuTapsHalfASecondApartChangeTheSceneOnce) {
    rt->gameState().gameManager().load();
    clearChapters(2);
    open("ChapterScene");
    auto* c = find<ChapterController>();
    ASSERT_TRUE(press(c->btnConfig));
    // The second tap lands in the last frame of the fade-out, while chapter select is still up.
    step(0.5f - STEP);
    // Makes sure the second tap meets the same, still living controller; one frame later it would
    // prove nothing about the guard.
    ASSERT_EQ(find<ChapterController>(), c);
    press(c->btnShop);
    auto loads = events("load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["name"], "ConfigScene");
    EXPECT_FLOAT_EQ(loads[0]["fade"].get<float>(), 0.5f);
}

TEST_F(ChapterSelect, TheTapBlockReleasesAfterTwoSeconds) {
    open("ChapterScene");
    auto* c = find<ChapterController>();
    c->blockTap();
    // The two checks stand at 1.9 and 2.1 seconds, either side of the release.
    step(1.9f);
    EXPECT_TRUE(c->isTapBlock());
    step(0.2f);
    EXPECT_FALSE(c->isTapBlock());
}

TEST_F(ChapterSelect, PlayStartsTheBattleAndItsRunRecord) {
    open("ChapterScene");
    step(2.0f);
    auto* c = find<ChapterController>();
    ASSERT_TRUE(press(c->btnPlay));
    auto loads = events("load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["name"], "MainScene");
    // The record is an optional that starting a battle fills, so its presence is asserted before
    // it is read.
    ASSERT_TRUE(rt->gameState().trophyUtils().gamePlayResult.has_value());
    EXPECT_EQ(rt->gameState().trophyUtils().gamePlayResult->chapterId, "Chapter01");
    EXPECT_FALSE(rt->gameState().gameManager().modeHard);
}

TEST_F(ChapterSelect, HardGroupFollowsTheHardClears) {
    rt->resources().putText("Chapter/chapterList", longChapterList());
    rt->gameState().gameManager().load();
    // Normal clears only, so a later chapter such as the third has no hard group to show.
    clearChapters(9);
    rt->gameState().prefUtils().saveChapterClearRank("Chapter07", 1);
    open("ChapterScene");
    auto* c = find<ChapterController>();
    step(3.0f);  // hard mode open: the first chapter is selected with its hard group
    EXPECT_TRUE(shown(c->goModeHard));
    EXPECT_TRUE(shown(c->btnPlayHard));
    c->selectChapter(2, c->chapterItemList[2], true, true);
    step(3.0f);
    EXPECT_FALSE(shown(c->goModeHard));
    EXPECT_FALSE(shown(c->btnPlayHard));
    // Going back to the first chapter shows that the group is switched at each selection and not
    // just hidden once.
    c->selectChapter(0, c->chapterItemList[0], true, true);
    step(3.0f);
    EXPECT_TRUE(shown(c->goModeHard));
    EXPECT_TRUE(shown(c->btnPlayHard));
    EXPECT_EQ(c->imageChapterHard->sprite(), "ChapterImg/Hard/chapter01_hard_white");
}

TEST_F(ChapterSelect, GiftButtonIsYellowBelowFiveGifts) {
    // Four and five lie on either side of the limit; the button's colour is read from a new game
    // for each count.
    for (int gifts : {0, 4, 5}) {
        restart();
        rt->gameState().gameManager().load();
        clearChapters(1);
        rt->gameState().prefUtils().saveGiftGetCnt(gifts);
        open("ChapterScene");
        auto* c = find<ChapterController>();
        // Yellow has next to no blue, so that channel alone tells it from white.
        const bool yellow = c->btnGift->normalColor().b < 0.1f;
        EXPECT_EQ(yellow, gifts < 5) << gifts;
    }
}

TEST_F(ChapterSelect, OpenedPushWithUrlAndNewsOpensTheBrowserOnly) {
    open("ChapterScene");
    auto* c = find<ChapterController>();
    services::PushMessage m;
    m.notificationOpened = true;
    m.data = {{"url", "https://brellith.example.com/"}, {"news", "1"}};
    // With both entries present the url wins, and no scene is loaded. The same message without it
    // falls through to the news entry and opens the mail screen.
    c->OnMessageReceived(m);
    EXPECT_TRUE(events("load").empty());
    m.data.erase("url");
    c->OnMessageReceived(m);
    ASSERT_EQ(events("load").size(), 1u);
    EXPECT_EQ(events("load")[0]["name"], "MailScene");
}

TEST_F(ChapterSelect, MailCheckFailsQuietlyWithoutABackend) {
    rt->gameState().gameManager().load();
    clearChapters(1);
    open("ChapterScene");
    step(0.5f);
    auto* c = find<ChapterController>();
    EXPECT_FALSE(shown(c->imageNewMail));
    // A failed check must not count as mail found: the mark stays hidden and the flag stays down.
    EXPECT_FALSE(rt->gameState().gameManager().checkMailFlg);
}

// Nothing lies behind chapter select: the back key asks before it leaves the game; a second
// press or No keeps playing, Yes leaves and the store is kept.
TEST_F(ChapterSelect, TheBackKeyAsksBeforeLeavingTheGame) {
    open("ChapterScene");
    step(2.5f);
    auto* c = find<ChapterController>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->quitQuestion.shown());
    // back() reports whether the key was taken. The question's state is read one frame later, here
    // and after the later presses.
    EXPECT_TRUE(rt->focus().back());
    step(STEP);
    EXPECT_TRUE(c->quitQuestion.shown());
    EXPECT_FALSE(rt->engine().quitRequested());
    EXPECT_TRUE(rt->focus().back()) << "a second press closes the question";
    step(STEP);
    EXPECT_FALSE(c->quitQuestion.shown());
    rt->focus().back();
    step(STEP);
    ASSERT_TRUE(press(c->quitQuestion.btnQuitNo));
    step(STEP);
    EXPECT_FALSE(c->quitQuestion.shown());
    EXPECT_FALSE(rt->engine().quitRequested());
    EXPECT_TRUE(events("load").empty());

    // A value to look for after the restart, written before the player agrees to leave.
    rt->gameState().prefUtils().saveMoney(42);
    rt->focus().back();
    step(STEP);
    ASSERT_TRUE(press(c->quitQuestion.btnQuitYes));
    // Yes only raises the request; the test itself then suspends and restarts to see what was
    // kept.
    EXPECT_TRUE(rt->engine().quitRequested());
    EXPECT_TRUE(events("load").empty());
    rt->suspend();
    // Controllers found before this belong to the old run, so only rt is used from here on.
    restartKeepingData();
    EXPECT_EQ(rt->gameState().prefUtils().loadMoney(), 42);
}

// The question covers the screen: a tap on a menu button under it reaches nothing.
TEST_F(ChapterSelect, TheQuitQuestionBlocksTheScreenUnderIt) {
    rt->gameState().gameManager().load();
    // One clear brings up more menu buttons, so there is something under the question to block.
    clearChapters(1);
    open("ChapterScene", false);
    step(2.5f);
    rt->focus().back();
    step(STEP);
    // Looks at what the focus navigator can reach instead of tapping: just the two answers may be
    // on offer.
    for (const auto& t : rt->focus().targets()) {
        const std::string name = t.object->name();
        EXPECT_TRUE(name == "BtnQuitYes" || name == "BtnQuitNo") << name << " is within reach";
    }
}

TEST_F(ChapterSelect, TheBackKeyWaitsWhileAnotherScreenIsOnItsWay) {
    open("ChapterScene");
    auto* c = find<ChapterController>();
    ASSERT_TRUE(press(c->btnConfig));
    // Still within the 0.5 second fade, with chapter select on screen but already leaving.
    step(0.2f);
    rt->focus().back();
    EXPECT_FALSE(rt->engine().quitRequested());
    EXPECT_FALSE(find<ChapterController>()->quitQuestion.shown());
    step(1.0f);
    // The ignored key must not have stopped the scene change either.
    EXPECT_NE(find<ConfigController>(), nullptr);
}
