/*
 * Opens the archive, library and music screens in the running game, presses their buttons and
 * reads the result from the controllers' fields and from the logged events. Progress and language
 * are set through the game state before a scene is opened, since the screens build their doors,
 * pages and rows from it on opening. A scene change is judged by its "load" event, which carries
 * the target's name and the fade time.
 */
#include "data/GameManager.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ArchiveController.h"
#include "screens/BookListItem.h"
#include "screens/LibraryController.h"
#include "screens/MusicController.h"
#include "screens/ScreenFlowFixture.h"
#include "screens/SoundItem.h"

// The screens' access to the run's shared state.
class CollectionFlow : public ScreenFlow {
  protected:
    GameManager& gm() { return rt->gameState().gameManager(); }
    PrefUtils& prefs() { return rt->gameState().prefUtils(); }
    LangUtils& lang() { return rt->gameState().langUtils(); }
};

class ArchiveScreen : public CollectionFlow {};

TEST_F(ArchiveScreen, TheTrophyDoorIsShutAndGreyUntilHardModeOpens) {
    open("ArchiveScene");
    auto* a = find<ArchiveController>();
    EXPECT_FALSE(a->btnTrophy->interactable());
    EXPECT_FLOAT_EQ(a->btnTrophy->label()->color().r, ArchiveController::CLOSED_GREY.r);
    EXPECT_TRUE(a->btnBook->interactable());
    // A clear of the last chapter is what opens the door. The change shows only on a new opening,
    // and the controller is looked up again because the old pointer came from the first one.
    prefs().saveChapterClearRank(GameManager::CHAPTER_LAST, 1);
    open("ArchiveScene");
    EXPECT_TRUE(find<ArchiveController>()->btnTrophy->interactable());
}

TEST_F(ArchiveScreen, OneDoorIsTakenAndFurtherTapsAreIgnored) {
    // Opens the trophy door as well, so that its tap below is turned away because a door was
    // already taken, not because it is shut.
    prefs().saveChapterClearRank(GameManager::CHAPTER_LAST, 1);
    open("ArchiveScene");
    auto* a = find<ArchiveController>();
    ASSERT_TRUE(press(a->btnLibrary));
    press(a->btnBook);
    press(a->btnTrophy);
    // Well inside the 0.5 second fade, so a second load would have been logged while the archive
    // is still leaving.
    step(0.2f);
    auto loads = events("load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["name"], "LibraryScene");
    EXPECT_EQ(loads[0]["fade"], 0.5);
}

class LibraryScreen : public CollectionFlow {};

TEST_F(LibraryScreen, OpensOnItsFirstPageSelected) {
    open("LibraryScene");
    auto* l = find<LibraryController>();
    ASSERT_FALSE(l->libraries.list.empty());
    EXPECT_EQ(l->selectIndex, 0);
    EXPECT_EQ(l->bookItemList[0]->textName->color(), BookListItem::SELECTED);
    EXPECT_EQ(l->bookItemList[1]->textName->color(), BookListItem::UNSELECTED);
    // Gives the page's fade time to finish; the alpha check below relies on it.
    step(1.1f);
    EXPECT_EQ(l->textDetail->text(), l->libraries.list[0].detail);
    EXPECT_EQ(l->imagePage->sprite(), "Textures/Library/" + l->libraries.list[0].img);
    EXPECT_NEAR(l->imagePage->color().a, 1, 1e-3);
}

TEST_F(LibraryScreen, ARowShowsItsPageAndMovesTheSelection) {
    open("LibraryScene");
    auto* l = find<LibraryController>();
    ASSERT_TRUE(press(l->bookItemList[2]->btnSelect));
    step(1.1f);
    EXPECT_EQ(l->selectIndex, 2);
    EXPECT_EQ(l->bookItemList[0]->textName->color(), BookListItem::UNSELECTED);
    EXPECT_EQ(l->bookItemList[2]->textName->color(), BookListItem::SELECTED);
    EXPECT_EQ(l->textDetail->text(), l->libraries.list[2].detail);
    // Row numbers are the zero-based index in two digits, so the third row reads 02.
    EXPECT_EQ(l->bookItemList[2]->textNo->text(), "02");
}

TEST_F(LibraryScreen, EachLanguageHasTheSamePagesInItsOwnWords) {
    std::vector<std::string> firstTitles;
    for (auto language :
         {LangUtils::LANGUAGE::JAPANESE, LangUtils::LANGUAGE::ENGLISH, LangUtils::LANGUAGE::KOREA,
          LangUtils::LANGUAGE::ZH_CN, LangUtils::LANGUAGE::ZH_TW}) {
        gm().load();
        // Comes after load() and before open(), so the language under test is the one in force
        // when the pages are read.
        lang().Init(language);
        open("LibraryScene", false);
        auto* l = find<LibraryController>();
        EXPECT_EQ(l->libraries.list.size(), 6u) << static_cast<int>(language);
        firstTitles.push_back(l->libraries.list.at(0).title);
    }
    // std::unique only drops equal neighbours, so the titles are sorted first. If it returns the
    // end, nothing was dropped and the five titles differ.
    std::sort(firstTitles.begin(), firstTitles.end());
    EXPECT_EQ(std::unique(firstTitles.begin(), firstTitles.end()), firstTitles.end());
}

class MusicRoom : public CollectionFlow {
  protected:
    MusicController* room() { return find<MusicController>(); }
};

TEST_F(MusicRoom, WithOnlyTheTutorialClearedOnlyItsTracksPlayAndLockedRowsDoNothing) {
    gm().load();
    clearChapters(1);
    open("SoundScene", false);
    auto* m = room();
    // The loop uses one index for both lists, so their lengths must agree before it starts.
    ASSERT_EQ(m->soundItemList.size(), m->sounds.soundList.size());
    for (size_t i = 0; i < m->soundItemList.size(); ++i) {
        // Hides the fixture's open() inside the loop.
        const bool open = m->sounds.soundList[i].chapterId == "Chapter01";
        SoundItem* row = m->soundItemList[i];
        // Checks both directions at once: a locked row must show the locked title, and an open row
        // must not.
        EXPECT_EQ(row->textTitle->text() == MusicController::LOCKED_TITLE, !open) << i;
        if (open) continue;
        // Clicks from code rather than by pointer, so a row scrolled out of view is tested as
        // well.
        row->btnSelect->click();
        EXPECT_TRUE(events("music").empty());
        EXPECT_FALSE(m->player->isPlaying());
        EXPECT_FALSE(shown(row->imgSelect));
        EXPECT_EQ(m->textOriginal->text(), "");
    }
}

TEST_F(MusicRoom, ATrackLoopsWithItsCreditAndTheMarkFollowsTheChoice) {
    gm().load();
    clearChapters(2);
    open("SoundScene", false);
    auto* m = room();
    ASSERT_GE(m->soundItemList.size(), 2u);
    ASSERT_TRUE(press(m->soundItemList[0]->btnSelect));
    ASSERT_TRUE(press(m->soundItemList[1]->btnSelect));
    auto started = events("music");
    // Each choice logs its own start, so index 1 is the second track.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1]["name"], m->sounds.soundList[1].file);
    EXPECT_EQ(m->player->clipPath(), "Sound/" + m->sounds.soundList[1].file);
    EXPECT_TRUE(m->player->loop());
    EXPECT_FALSE(shown(m->soundItemList[0]->imgSelect));
    EXPECT_TRUE(shown(m->soundItemList[1]->imgSelect));
    // The track's original field is a text key, so the credit has to go through the language
    // table.
    EXPECT_EQ(m->textOriginal->text(), lang().Get(m->sounds.soundList[1].original));
}

TEST_F(MusicRoom, BackReturnsToChapterSelectInOneSecond) {
    open("SoundScene");
    ASSERT_TRUE(press(room()->btnBack));
    auto loads = events("load");
    // The event is there as soon as the button is pressed; no frame has to run first.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["name"], "ChapterScene");
    EXPECT_EQ(loads[0]["fade"], 1.0);
}
