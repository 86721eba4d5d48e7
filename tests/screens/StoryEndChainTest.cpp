/*
 * Checks the share screen and the whole chain of scenes after the last chapter, from the epilogue
 * back to chapter select. The tests set the game state, advance scene time and compare button
 * scales, the file written by the desktop share sheet and the recorded load requests. State that
 * steers the chain is set after openStory, because that call loads the shared state first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/GameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/ShareController.h"
#include "screens/StoryEndFixture.h"
#include "services/DesktopShareSheet.h"

namespace {
// A file that cannot be opened gives an empty string, so a missing share fails the text search
// rather than stopping the test.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST_F(StoryEnd, TheShareTextNamesTheClearTheLandingPageAndTheHashtag) {
    GameState& state = rt->gameState();
    state.gameManager().load();
    // The address is set after load() and still appears in the text, so the text is built when
    // asked for.
    state.gameSettings().URL_BRELLITH_LANDING = "https://brellith.example.com/";
    EXPECT_EQ(state.gameManager().shareClearText(),
              "game clear. \n\nAndroid/iOS: https://brellith.example.com/ \n\n" +
                  state.langUtils().Get(LangUtils::KEY::SHARE_HASHTAG));
}

TEST_F(StoryEnd, ShareHidesTheButtonsForThePictureThenOpensTheSheet) {
    openStory("ShareScene");
    auto* c = find<ShareController>();
    // The wait runs until both buttons have reached full size; their scale is the starting point
    // for the hiding checked below.
    at(5.61f);
    EXPECT_NEAR(c->btnShare->gameObject()->transform().localScale().x, 1, 1e-3);
    EXPECT_NEAR(c->btnBack->gameObject()->transform().localScale().x, 1, 1e-3);
    ASSERT_TRUE(press(c->btnShare));
    step(0.3f);
    EXPECT_NEAR(c->btnShare->gameObject()->transform().localScale().x, 0, 1e-3);
    EXPECT_NEAR(c->btnBack->gameObject()->transform().localScale().x, 0, 1e-3);
    auto sheet = dataDir / services::DesktopShareSheet::FILE_NAME;
    // At 0.3 s after the press the buttons are gone but nothing has been shared yet. The file is
    // there by 2.3 s, and the back button is full size again by 2.6 s.
    EXPECT_FALSE(std::filesystem::exists(sheet));
    step(2.0f);
    std::string shared = readFile(sheet);
    EXPECT_NE(shared.find("text: " + rt->gameState().gameManager().shareClearText()),
              std::string::npos);
    // The link field stays empty because the address already travels inside the text.
    EXPECT_NE(shared.find("link: \n"), std::string::npos);
    step(0.3f);
    EXPECT_NEAR(c->btnBack->gameObject()->transform().localScale().x, 1, 1e-3);
}

TEST_F(StoryEnd, TheShareScreenShowsTheModesPicture) {
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard);
        restart();
        openStory("ShareScene", hard);
        at(0.0f);
        auto* c = find<ShareController>();
        EXPECT_EQ(shown(c->imageHard), hard);
        EXPECT_EQ(shown(c->imageNormal), !hard);
    }
}

// The whole end of the story after the first clear of the last chapter: each screen in turn,
// the music from the epilogue's end to the finish card, then the hard-mode message and
// chapter select.
TEST_F(StoryEnd, AFirstClearRunsFromTheEpilogueToTheOpeningMessageAndChapterSelect) {
    GameManager& manager = rt->gameState().gameManager();
    openStory("EpilogueScene");
    // These two values make the run count as a first clear of the last chapter, which is what
    // leads through OpenScene at the end.
    manager.currentChapterInfo.chapterId = GameManager::CHAPTER_LAST;
    manager.currentChapterFirstClear = true;
    rt->gameState().prefUtils().saveReviewClicked(2);  // no review request this time
    // The seconds given to runUntil are upper limits, not exact times; it returns as soon as the
    // scene is current.
    ASSERT_TRUE(runUntil("RollScene", 43.0f));
    ASSERT_TRUE(runUntil("EndingScene", 52.0f));  // the credits' own times and the fades
    // The epilogue's music has to outlive two scene changes, so it is still held here and is let
    // go in the first frame of FinishScene.
    EXPECT_NE(rt->gameState().keptEpilogueMusic(), nullptr);
    ASSERT_TRUE(runUntil("FinishScene", 58.0f));
    step(STEP);
    EXPECT_EQ(rt->gameState().keptEpilogueMusic(), nullptr);
    EXPECT_TRUE(rt->gameState().keptEpilogueObject().expired());
    ASSERT_TRUE(runUntil("ShareScene", 7.0f));
    // The back button needs time to come in; press() fails on one that is hidden or not
    // interactable.
    step(6.0f);
    ASSERT_TRUE(press(find<ShareController>()->btnBack));
    ASSERT_TRUE(runUntil("OpenScene", 2.0f));
    EXPECT_TRUE(runUntil("ChapterScene", 15.0f));
    // The full list also rules out a scene requested twice. The epilogue is absent because
    // openStory loads it directly, without a request.
    EXPECT_EQ(loads(), (std::vector<std::string>{"RollScene", "EndingScene", "FinishScene",
                                                 "ShareScene", "OpenScene", "ChapterScene"}));
}

TEST_F(StoryEnd, LeavingTheShareScreenAfterAReplayGoesStraightToChapterSelect) {
    openStory("ShareScene");
    // Without a first clear there is no opening message, so the same button asks for ChapterScene
    // directly.
    rt->gameState().gameManager().currentChapterFirstClear = false;
    at(6.0f);
    ASSERT_TRUE(press(find<ShareController>()->btnBack));
    EXPECT_EQ(loads(), std::vector<std::string>{"ChapterScene"});
    EXPECT_EQ(events("load").front()["fade"], 1.0);
}
