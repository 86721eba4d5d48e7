#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/BackKeyHandler.h"
#include "screens/CommonController.h"
#include "screens/QuitQuestion.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollView;
}  // namespace engine
namespace services {
struct PushMessage;
}

struct ChapterInfo;
class ChapterListItem;

// Chapter select, the hub: the chapters reached so far, the chosen one's artwork in both
// modes with their play buttons, the menu buttons, the new-mail mark and the gift highlight,
// and the short move on to the next chapter after a first clear. Nothing lies behind it, so
// the back key asks whether to leave the game, as a phone's back key leaves its first screen.
class ChapterController : public CommonController, public engine::BackKeyHandler {
  public:
    static constexpr float MENU_FADE = 0.5f;
    static constexpr float PLAY_ALPHA = 0.8f;
    static constexpr float FIRST_CLEAR_WAIT = 4.0f;
    static constexpr engine::Color GIFT_YELLOW = {1, 0.92f, 0.016f, 1};

    engine::Image* imageChapter = nullptr;
    engine::Button* btnPlay = nullptr;
    engine::Image* imagePlay = nullptr;
    engine::GameObject* goModeHard = nullptr;
    engine::Image* imageChapterHard = nullptr;
    engine::Button* btnPlayHard = nullptr;
    engine::Image* imagePlayHard = nullptr;
    engine::Button* btnShop = nullptr;
    engine::Button* btnAbout = nullptr;  // the news button (labelled as such)
    engine::Button* btnBook = nullptr;
    engine::Button* btnConfig = nullptr;
    engine::Button* btnSound = nullptr;
    engine::Button* btnGift = nullptr;
    engine::Button* btnTitle = nullptr;  // the about control: the title
    engine::Image* imageNewMail = nullptr;
    engine::GameObject* scrollView = nullptr;
    engine::GameObject* contentsLight = nullptr;
    std::string preChapterListItem;
    QuitQuestion quitQuestion;

    std::vector<ChapterListItem*> chapterItemList;
    ChapterListItem* selectChapterListItem = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    bool pushEventAdd = false;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    void init();
    void selectChapter(int index, ChapterListItem* chapterListItem, bool prev, bool showPlay);
    void clearChapter(int nextIndex, ChapterListItem* nextChapterListItem);
    void noSelectChapter();
    void noSelectHardChapter();
    void scrollPosition(int selectRow);
    void goMainScene(bool hard);
    void goShop();
    void goAbout();
    void goBook();
    void goMail();
    void goConfig();
    void goSound();
    void goBonus();
    void leaveGame();
    bool backKeyPressed() override;
    void checkNewMail();
    void setPushEvent();
    void removePushEvent();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const services::PushMessage& message);

    // Whether the hard play button is offered for chapter index.
    bool hardOffered(int index);

  private:
    // The chapter list of the game state.
    const std::vector<ChapterInfo>& chapters() const;
    void startScreen();
    void labelMenu();
    void bindControls();
    ChapterListItem* createRow(int index);
    void selectAfterBuild(int selectIndex, ChapterListItem* selectRow);
    void swapArtwork(int index);
    void goMenu(const std::string& scene);
    void highlightGift();
};
