/*
 * Checks how the trophy screen judges stored chapter results against each trophy's limits and
 * shows them as cups, marks per chapter and a won/shown count. The fixture replaces the chapter
 * and trophy lists with small ones, so the counts are known: three chapters, two normal trophies
 * and a hard one. Tests store results first and open the screen afterwards, because the rows are
 * judged when it opens; each judgement also leaves a "trophy" event in the trace.
 */
#include "screens/TrophyController.h"

#include <fstream>

#include "data/GameManager.h"
#include "data/PrefUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenFlowFixture.h"
#include "screens/TrophyListItem.h"

namespace {

// The ids differ but the texts repeat, since the tests depend on the number of chapters and their
// ids alone.
const char* const CHAPTERS = R"({"chapterInfoList": [
    {"chapterId": "Chapter02", "no": "CHAPTER_02_NO", "title": "CHAPTER_02_TITLE", "thumbnail": "chapter02"},
    {"chapterId": "Chapter03", "no": "CHAPTER_02_NO", "title": "CHAPTER_02_TITLE", "thumbnail": "chapter02"},
    {"chapterId": "Chapter04", "no": "CHAPTER_02_NO", "title": "CHAPTER_02_TITLE", "thumbnail": "chapter02"}]})";

// Anything goes; no knock-down; a hard one with no limits.
const char* const TROPHIES = R"({"trophyList": [
    {"title": "Walk", "detail": "d", "mode": 1, "girlDownMax": -1, "continueNumMax": -1,
     "umbMax": -1, "lightCrossNumMax": -1, "light3wayNumMax": -1, "lightAccNumMax": -1,
     "lightFlareNumMax": -1},
    {"title": "Untouched", "detail": "d", "mode": 1, "girlDownMax": 0, "continueNumMax": -1,
     "umbMax": -1, "lightCrossNumMax": -1, "light3wayNumMax": -1, "lightAccNumMax": -1,
     "lightFlareNumMax": -1},
    {"title": "Hard walk", "detail": "d", "mode": 2, "girlDownMax": -1, "continueNumMax": -1,
     "umbMax": -1, "lightCrossNumMax": -1, "light3wayNumMax": -1, "lightAccNumMax": -1,
     "lightFlareNumMax": -1}]})";

}  // namespace

class TrophyScreen : public ScreenFlow {
  protected:
    GameManager& gm() { return rt->gameState().gameManager(); }
    PrefUtils& prefs() { return rt->gameState().prefUtils(); }
    LangUtils& lang() { return rt->gameState().langUtils(); }
    // The base SetUp comes first because it creates the runtime. The lists must be in place before
    // load() reads them, and the tests then open the screen with false so that the state is not
    // loaded a second time.
    void SetUp() override {
        ScreenFlow::SetUp();
        rt->resources().putText("Chapter/chapterList", CHAPTERS);
        rt->resources().putText("Trophy/english", TROPHIES);
        gm().load();
    }
    // Looked up at each call, because opening the screen again creates a new controller.
    TrophyController* list() { return find<TrophyController>(); }
    std::vector<TrophyListItem*> rows() {
        std::vector<TrophyListItem*> out;
        for (engine::Transform* t : list()->contents->transform().children()) {
            // Objects already destroyed are passed over, so rows of an earlier list are not
            // counted. The rest keep the order of the trophy list, which lets tests pick a row by
            // index.
            if (t->gameObject()->isDestroyed()) continue;
            if (auto* r = t->gameObject()->getComponent<TrophyListItem>()) out.push_back(r);
        }
        return out;
    }
    // The text holds seven numbers joined by underscores; the first is compared with girlDownMax.
    // A limit of -1 accepts any number.
    void result(const std::string& chapterId, const std::string& text, int mode = 1) {
        prefs().saveChapterResult(chapterId, mode, text);
    }
};

TEST_F(TrophyScreen, WithNoResultsEveryCupIsDimAndTheCountIsNoneOfTheShown) {
    open("TrophyScene", false);
    // Of the three trophies in the list, the hard one is left out, so the total is 2.
    EXPECT_EQ(list()->textStatus->text(), "0/2");
    for (TrophyListItem* row : rows()) {
        EXPECT_EQ(row->imgTrophy->sprite(), TrophyController::TROPHY_OFF);
        EXPECT_FLOAT_EQ(row->imgTrophy->color().a, 0.5f);
        for (int j = 0; j < 3; ++j) EXPECT_FALSE(shown(row->trophyClearImageList[j]));
    }
}

TEST_F(TrophyScreen, HardTrophiesAreNeitherListedNorCountedBeforeHardMode) {
    open("TrophyScene", false);
    EXPECT_EQ(rows().size(), 2u);
    // Events pile up over both openings, so they are counted before the second one adds its three.
    EXPECT_EQ(events("trophy").size(), 2u);
    // A clear rank for the last chapter is what unlocks hard mode, and with it the third row.
    prefs().saveChapterClearRank(GameManager::CHAPTER_LAST, 1);
    open("TrophyScene", false);
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(list()->textStatus->text(), "0/3");
}

// "Untouched" allows 0 knock-downs: chapters 02 and 04 have 0 and pass, chapter 03 has 1 and
// fails. One failure is enough to lose the cup, though the other two marks stay. "Walk" has no
// limits and wins, giving 1/2; the large numbers of chapter 04 do not matter to either.
TEST_F(TrophyScreen, ATrophyThatFailsInOneChapterShowsTheOtherMarksAndIsNotWon) {
    result("Chapter02", "0_0_0_0_0_0_0");
    result("Chapter03", "1_0_0_0_0_0_0");
    result("Chapter04", "0_3_2_9_9_9_9");
    open("TrophyScene", false);
    TrophyListItem* untouched = rows().at(1);
    EXPECT_TRUE(shown(untouched->trophyClearImageList[0]));
    EXPECT_FALSE(shown(untouched->trophyClearImageList[1]));
    EXPECT_TRUE(shown(untouched->trophyClearImageList[2]));
    EXPECT_EQ(untouched->imgTrophy->sprite(), TrophyController::TROPHY_OFF);
    TrophyListItem* walk = rows().at(0);
    EXPECT_EQ(walk->imgTrophy->sprite(), TrophyController::TROPHY_ON);
    EXPECT_FLOAT_EQ(walk->imgTrophy->color().a, 1.0f);
    EXPECT_EQ(list()->textStatus->text(), "1/2");
    auto judged = events("trophy");
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_EQ(judged[0]["won"], true);
    EXPECT_EQ(judged[1]["won"], false);
    // The id is the trophy's place in the list, counted from 0.
    EXPECT_EQ(judged[1]["id"], 1);
}

TEST_F(TrophyScreen, MarksBeyondTheChapterListAreHidden) {
    open("TrophyScene", false);
    TrophyListItem* row = rows().at(0);
    // Makes sure the row has spare marks, as the loop below would otherwise check nothing.
    ASSERT_GT(row->trophyClearImageList.size(), 3u);
    for (size_t j = 3; j < row->trophyClearImageList.size(); ++j) {
        // For a spare mark the parent is hidden, so the whole slot disappears and not just the
        // mark inside it.
        EXPECT_FALSE(shown(row->trophyClearImageList[j]->transform().parent()->gameObject()));
    }
}

TEST_F(TrophyScreen, ShareSendsTheCountWithTheLinkAndHashtagAfterTwoSeconds) {
    // Zeros in every chapter satisfy both normal trophies, which gives the 2/2 expected in the
    // text.
    result("Chapter02", "0_0_0_0_0_0_0");
    result("Chapter03", "0_0_0_0_0_0_0");
    result("Chapter04", "0_0_0_0_0_0_0");
    open("TrophyScene", false);
    ASSERT_TRUE(press(list()->btnShare));
    step(1.0f);
    const auto shareFile = dataDir / "share.txt";
    EXPECT_FALSE(std::filesystem::exists(shareFile));
    // 1.0 s after the press nothing is written; by 2.6 s the file exists and the button is back at
    // full size.
    step(1.6f);
    ASSERT_TRUE(std::filesystem::exists(shareFile));
    std::ifstream in(shareFile);
    // Stream buffer iterators keep spaces and line breaks, which the expected text contains. The
    // extra parentheses stop the line from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Trophy 2/2 \n\nAndroid/iOS: "), std::string::npos) << text;
    EXPECT_NE(text.find("#Brellith"), std::string::npos) << text;
    EXPECT_NEAR(list()->btnShare->gameObject()->transform().localScale().x, 1, 1e-3);
}
