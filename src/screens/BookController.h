#pragma once

#include <string>
#include <vector>

#include "data/BookInfo.h"
#include "data/Books.h"
#include "data/LangFile.h"
#include "data/LangUtils.h"
#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollView;
class Text;
}  // namespace engine

class BookListItem;
class StatusPanel;

// The bestiary: a row per creature, named once its chapter is cleared; an entry opened with
// orbs shows its picture and description (before that only its silhouette), and a boss entry
// tells its chapter's whole story in the normal or the hard version.
class BookController : public engine::Behaviour {
  public:
    static inline const std::string NAME_HIDDEN = "???";
    static inline const std::string COLOR_NORMAL = "<color=#8888ff>";
    static inline const std::string COLOR_HARD = "<color=#ff8888>";
    static constexpr float SWAP_FADE = 0.5f;
    static constexpr float CHANGE_FADE = 0.2f;
    static constexpr float BACK_FADE = 0.5f;

    engine::GameObject* contents = nullptr;
    std::string preBookListItem;
    engine::Image* imageEnemy = nullptr;
    engine::Text* textDetail = nullptr;
    engine::Text* textMoney = nullptr;  // the price
    engine::GameObject* goDetail = nullptr;
    engine::GameObject* goOpen = nullptr;
    engine::Button* btnOpen = nullptr;
    engine::Button* btnChange = nullptr;
    engine::Button* btnStory = nullptr;
    engine::Button* btnBack = nullptr;
    engine::GameObject* goStory = nullptr;
    engine::Text* textStory = nullptr;
    engine::GameObject* storyContents = nullptr;
    engine::ScrollView* storyScroll = nullptr;
    engine::Button* btnStoryMode = nullptr;
    engine::Button* btnCloseStory = nullptr;
    StatusPanel* statusPanel = nullptr;

    Books books;
    std::vector<BookListItem*> bookItemList;
    int selectIndex = -1;
    bool shadow = false;
    bool storyModeHard = false;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void selectBook(int index, BookListItem* item);
    void openBookInfo();
    void change();
    void loadStory();
    void changeStoryMode();
    void closeStoryPanel();
    void goBack();
    std::string GetBookText(const std::string& key) const;
    static std::string getEnemyImg(const BookInfo& info);
    static std::string getEnemyImgShadow(const BookInfo& info);
    // The story text of a chapter file as the panel shows it.
    static std::string storyText(const LangUtils& lang, const std::string& chapterId,
                                 const std::string& chapterFile, bool modeHard);

  private:
    void labelControls();
    void bindControls();
    void buildRows();
    BookListItem* createRow(int index);
    void showEntry(const BookInfo& info, bool opened);
    const BookInfo* selected() const;

    LangFile::Table bookTexts_;
};
