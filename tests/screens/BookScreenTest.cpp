/*
 * Plays through the bestiary: rows hidden until their chapter is cleared, entries bought with
 * orbs, the picture and its silhouette, boss stories and the way back. Tests write chapter clears
 * and opened entries to the saved data first, then call openBook and choose, and read the
 * controller's widgets. openBook loads the game again, so it works only with progress that was
 * saved, not with state held in memory. The story text is also tested alone, from a chapter file
 * given as a string.
 */
#include "screens/BookController.h"

#include "battle/StatusPanel.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/BookListItem.h"
#include "screens/ScreenFlowFixture.h"

// The bestiary on the game's own list: Bat (Chapter01, 20 orbs), Akuma (Chapter01, boss),
// Batfat (Chapter02), ... and the later chapters' creatures.
class BookScreen : public ScreenFlow {
  protected:
    GameManager& gm() { return rt->gameState().gameManager(); }
    PrefUtils& prefs() { return rt->gameState().prefUtils(); }
    LangUtils& lang() { return rt->gameState().langUtils(); }
    BookController* book() { return find<BookController>(); }
    // Saves the orbs after loading and before opening, as the screen takes its balance from there.
    // This overwrites the saved amount, so a test that goes on after a purchase must pass the
    // current balance.
    void openBook(int orbs) {
        gm().load();
        prefs().saveMoney(orbs);
        open("BookScene", false);
        step(0.1f);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. A row past the end
    // throws from at().
    void choose(int row) {
        ASSERT_TRUE(press(book()->bookItemList.at(row)->btnSelect));
        step(1.2f);  // both halves of the picture's cross-fade
    }
};

TEST_F(BookScreen, WithNothingClearedEveryRowIsHiddenAndNoRowReacts) {
    // Plenty of orbs, so that a lack of money cannot be what keeps the rows shut.
    openBook(500);
    auto* c = book();
    ASSERT_EQ(c->bookItemList.size(), c->books.bookList.size());
    ASSERT_FALSE(c->bookItemList.empty());
    for (size_t i = 0; i < c->bookItemList.size(); ++i) {
        BookListItem* row = c->bookItemList[i];
        EXPECT_EQ(row->textName->text(), BookController::NAME_HIDDEN);
        EXPECT_EQ(row->btnSelect->listenerCount(), 0u) << "row " << i;
        // With no listener attached, even a click from code has to leave the screen as it was.
        row->btnSelect->click();
    }
    step(1.2f);
    // -1 stands for no row chosen.
    EXPECT_EQ(c->selectIndex, -1);
    EXPECT_FALSE(shown(c->goOpen));
    EXPECT_FALSE(shown(c->goDetail));
    EXPECT_FLOAT_EQ(c->imageEnemy->color().a, 0);
    EXPECT_EQ(c->bookItemList[0]->textNo->text(), "00");
    EXPECT_EQ(c->bookItemList[10]->textNo->text(), "10");
}

TEST_F(BookScreen, AClearedChapterNamesItsCreaturesOnly) {
    gm().load();
    clearChapters(1);
    openBook(0);
    auto* c = book();
    EXPECT_EQ(c->bookItemList[0]->textName->text(), c->GetBookText("BOOK_BAT_NAME"));
    // Rules out a lookup that merely hands the key back, which would satisfy the line above.
    EXPECT_NE(c->bookItemList[0]->textName->text(), "BOOK_BAT_NAME");
    EXPECT_EQ(c->bookItemList[2]->textName->text(), BookController::NAME_HIDDEN);  // Chapter02
}

TEST_F(BookScreen, AnUnopenedEntryShowsItsSilhouetteAndPriceAndOpensOnlyWithEnoughOrbs) {
    gm().load();
    clearChapters(1);
    // One orb short of the bat's price and exactly the price: 19 leaves the open button disabled,
    // 20 enables it.
    for (int orbs : {19, 20}) {
        openBook(orbs);
        choose(0);
        auto* c = book();
        EXPECT_EQ(c->imageEnemy->sprite(), "EnemyImg/bat_shadow");
        EXPECT_EQ(c->textDetail->text(), "");
        EXPECT_EQ(c->textMoney->text(), "x20");
        EXPECT_TRUE(shown(c->goOpen));
        EXPECT_FALSE(shown(c->goDetail));
        EXPECT_FALSE(shown(c->btnChange));
        EXPECT_FALSE(shown(c->btnStory));
        EXPECT_EQ(c->btnOpen->interactable(), orbs >= 20) << orbs << " orbs";
        EXPECT_NEAR(c->imageEnemy->color().a, 1, 1e-3);
    }
}

TEST_F(BookScreen, OpeningCostsItsPriceOnceAndIsRemembered) {
    gm().load();
    clearChapters(1);
    openBook(50);
    choose(0);
    ASSERT_TRUE(press(book()->btnOpen));
    step(1.2f);
    // 50 - 20 = 30; the panel pads the same amount to six digits.
    EXPECT_EQ(gm().getMoney(), 30);
    EXPECT_TRUE(prefs().loadBookOpened("Bat"));
    auto opened = events("book_open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["id"], "Bat");
    EXPECT_EQ(opened[0]["cost"], 20);
    EXPECT_EQ(book()->imageEnemy->sprite(), "EnemyImg/bat");
    EXPECT_EQ(book()->textDetail->text(), book()->GetBookText("BOOK_BAT_DETAIL"));
    EXPECT_TRUE(shown(book()->goDetail));
    EXPECT_FALSE(shown(book()->goOpen));
    EXPECT_EQ(book()->statusPanel->textMoney->text(), "x000030");

    // A press from code on the hidden open button charges nothing more.
    book()->openBookInfo();
    // Opens the screen anew with the balance unchanged, to show that the entry is remembered in
    // the save and not just by the old controller.
    openBook(gm().getMoney());
    choose(0);
    EXPECT_EQ(gm().getMoney(), 30);
    // The log reaches back over both openings, so one event means one charge in the whole test.
    EXPECT_EQ(events("book_open").size(), 1u);
    EXPECT_EQ(book()->imageEnemy->sprite(), "EnemyImg/bat");
}

TEST_F(BookScreen, TheStoryButtonOfAnOpenedCreatureIsShownButOnlyABossTellsAStory) {
    gm().load();
    clearChapters(1);
    // Marks both entries as opened directly in the save, so no orbs are needed.
    prefs().saveBookOpened("Bat", 1);
    prefs().saveBookOpened("Akuma", 1);
    openBook(0);
    choose(0);
    EXPECT_TRUE(shown(book()->btnStory));
    EXPECT_FALSE(book()->btnStory->interactable());
    EXPECT_TRUE(shown(book()->btnChange));
    choose(1);
    EXPECT_TRUE(book()->btnStory->interactable());
}

TEST_F(BookScreen, ChangeSwapsPictureAndSilhouette) {
    gm().load();
    clearChapters(1);
    prefs().saveBookOpened("Bat", 1);
    openBook(0);
    choose(0);
    ASSERT_TRUE(press(book()->btnChange));
    // Half a second is enough for the picture to be swapped; the sprite is not checked before
    // that.
    step(0.5f);
    EXPECT_TRUE(book()->shadow);
    EXPECT_EQ(book()->imageEnemy->sprite(), "EnemyImg/bat_shadow");
    ASSERT_TRUE(press(book()->btnChange));
    step(0.5f);
    EXPECT_EQ(book()->imageEnemy->sprite(), "EnemyImg/bat");
}

TEST_F(BookScreen, TheBossStoryHasItsNormalLinesAndCannotTurnHardBeforeAHardClear) {
    gm().load();
    clearChapters(1);
    prefs().saveBookOpened("Akuma", 1);
    openBook(0);
    choose(1);
    ASSERT_TRUE(press(book()->btnStory));
    step(0.1f);
    auto* c = book();
    EXPECT_TRUE(shown(c->goStory));
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the chapter's heading.
    EXPECT_EQ(c->textStory->text().rfind("Chapter01\n\n", 0), 0u);
    EXPECT_NE(c->textStory->text().find(lang().GetChapterText("c01_001")), std::string::npos);
    EXPECT_FALSE(c->btnStoryMode->interactable());
    // The label names the version a press would switch to, not the one on show: hard here, normal
    // once the hard lines are up.
    EXPECT_EQ(c->btnStoryMode->label()->text(), lang().Get(LangUtils::KEY::BOOK_BTN_STORY_HARD));
    ASSERT_TRUE(press(c->btnCloseStory));
    EXPECT_FALSE(shown(c->goStory));
}

TEST_F(BookScreen, AfterAHardClearTheModeButtonSwitchesToTheHardLines) {
    gm().load();
    // The second argument makes it a hard clear, which is what enables the mode button.
    clearChapters(1, true);
    prefs().saveBookOpened("Akuma", 1);
    openBook(0);
    choose(1);
    ASSERT_TRUE(press(book()->btnStory));
    ASSERT_TRUE(press(book()->btnStoryMode));
    EXPECT_TRUE(book()->storyModeHard);
    EXPECT_NE(book()->textStory->text().find(BookController::COLOR_HARD), std::string::npos);
    // Lines meant for normal mode only must drop out, not just lose their colour.
    EXPECT_EQ(book()->textStory->text().find(BookController::COLOR_NORMAL), std::string::npos);
    EXPECT_EQ(book()->btnStoryMode->label()->text(),
              lang().Get(LangUtils::KEY::BOOK_BTN_STORY_NORMAL));
}

TEST_F(BookScreen, AStoryWhoseChapterFileCannotBeReadLogsAndStaysClosed) {
    // Replaces the chapter's text with broken JSON before the story button asks for it.
    rt->resources().putText("Chapter/Chapter03", "{ not a chapter");
    gm().load();
    // The fifth index, Father, belongs to this chapter; without the clear the row would not react
    // and no load would be tried.
    prefs().saveChapterClearRank("Chapter03", 1);
    prefs().saveBookOpened("Father", 1);
    openBook(0);
    std::vector<std::string> logged;
    int sink = engine::Log::addSink([&](const std::string& l) { logged.push_back(l); });
    choose(5);
    press(book()->btnStory);
    // The sink holds a reference to the local vector, so it must be gone before the test returns.
    engine::Log::removeSink(sink);
    EXPECT_FALSE(shown(book()->goStory));
    bool said = false;
    for (const auto& l : logged) said = said || l.rfind("story load error", 0) == 0;
    EXPECT_TRUE(said);
}

// The story text of a chapter file: common lines plain, normal-only and hard-only lines in
// their colours, each only in its own version.
TEST(BookStory, LinesOfEachModeShowInTheirOwnVersionWithTheirColour) {
    // Type 200 events carry a story line and the type 100 one has none, so it must be passed over.
    // Mode 0 shows in both versions, 1 in normal and 2 in hard.
    const std::string file = R"({"eventInfoList": [
        {"type": 200, "eventStory": {"text": "a", "mode": 0}},
        {"type": 100},
        {"type": 200, "eventStory": {"text": "n", "mode": 1}},
        {"type": 200, "eventStory": {"text": "h", "mode": 2}}]})";
    // The log's quiet switch is global and is put back at the end. The checks between are EXPECTs,
    // so a mismatch does not skip that.
    engine::Log::setQuiet(true);
    GameState state;
    const LangUtils& lang = state.langUtils();
    EXPECT_EQ(BookController::storyText(lang, "Chapter09", file, false),
              "Chapter09\n\na\n\n<color=#8888ff>n</color>\n\n\n\n\n\n\n");
    EXPECT_EQ(BookController::storyText(lang, "Chapter09", file, true),
              "Chapter09\n\na\n\n<color=#ff8888>h</color>\n\n\n\n\n\n\n");
    engine::Log::setQuiet(false);
}

TEST_F(BookScreen, BackGoesToTheArchiveInJapaneseAndKoreanOnly) {
    const std::pair<LangUtils::LANGUAGE, const char*> cases[] = {
        {LangUtils::LANGUAGE::JAPANESE, "ArchiveScene"},
        {LangUtils::LANGUAGE::KOREA, "ArchiveScene"},
        {LangUtils::LANGUAGE::ENGLISH, "ChapterScene"},
        {LangUtils::LANGUAGE::ZH_CN, "ChapterScene"},
        {LangUtils::LANGUAGE::ZH_TW, "ChapterScene"}};
    for (const auto& [language, scene] : cases) {
        // Starts each language from a fresh game, so the scene left by the previous case plays no
        // part.
        restart();
        gm().load();
        lang().Init(language);
        open("BookScene", false);
        ASSERT_TRUE(press(book()->btnBack));
        auto loads = events("load");
        ASSERT_FALSE(loads.empty());
        // Judges the latest load, whatever was logged before it.
        EXPECT_EQ(loads.back()["name"], scene) << static_cast<int>(language);
        EXPECT_EQ(loads.back()["fade"], 0.5);
    }
}
