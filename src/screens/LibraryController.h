/*
 * Holds the state of the library screen, in which an index names both an entry and its row.
 */
#pragma once

#include <string>
#include <vector>

#include "data/Libraries.h"
#include "screens/CommonController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class BookListItem;

// The library: illustrated lore pages of the current language, opened on the first one.
class LibraryController : public CommonController {
  public:
    static constexpr float SWAP_FADE = 0.5f;
    static constexpr float BACK_FADE = 0.5f;

    engine::GameObject* contents = nullptr;
    std::string preBookListItem;
    engine::Image* imagePage = nullptr;
    engine::Text* textDetail = nullptr;
    engine::Button* btnBack = nullptr;

    Libraries libraries;
    // Parallel to libraries.list: bookItemList[2] belongs to libraries.list[2]. Entries may be
    // null.
    std::vector<BookListItem*> bookItemList;
    // -1 until the first selection; after that, the index of the row to release when another is
    // chosen.
    int selectIndex = -1;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void selectBook(int index, BookListItem* item);
    void goBack();
    static std::string pageImg(const LibraryInfo& info);

  private:
    BookListItem* createRow(int index);
};
