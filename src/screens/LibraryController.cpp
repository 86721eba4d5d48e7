/*
 * Builds one row for each library entry of the current language and shows the chosen entry's
 * picture and text. Rows are created from a prefab under the contents object, whose height is then
 * set to fit them. Start opens the first entry through selectBook, the same path a tap on a row
 * takes, so highlighting and page changes are handled in one place.
 */
#include "screens/LibraryController.h"

#include "data/CollectionLists.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/data/ResourceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/BookListItem.h"
#include "screens/ScreenParts.h"

namespace tw = engine::tween;
using P = ScreenParts;

void LibraryController::readFields(const engine::FieldReader& r) {
    r.readObject("contents", contents);
    r.read("preBookListItem", preBookListItem);
    r.readComponent("imagePage", imagePage);
    r.readComponent("textDetail", textDetail);
    r.readComponent("btnBack", btnBack);
}

void LibraryController::start() {
    LangUtils& lang = gameState(engine()).langUtils();
    P::label(lang, btnBack, LangUtils::KEY::BOOK_BTN_BACK);
    if (textDetail) lang.applyFontForText(*textDetail);
    P::bind(btnBack, [this] { goBack(); });
    if (imagePage) imagePage->setPreserveAspect(true);
    libraries = CollectionLists(engine().services().find<engine::ResourceStore>())
                    .libraries(lang.getCurrentLang());
    float height = 0;
    for (size_t i = 0; i < libraries.list.size(); ++i) {
        BookListItem* row = createRow(static_cast<int>(i));
        // A row that could not be created is stored as null, so that positions here keep matching
        // those in libraries.list.
        bookItemList.push_back(row);
        if (auto* rect = row ? row->gameObject()->getComponent<engine::UiRect>() : nullptr)
            height += rect->size().y;
    }
    // The width is kept and the height becomes the sum of the rows: four rows of 90 give 360.
    if (auto* rect = contents ? contents->getComponent<engine::UiRect>() : nullptr)
        rect->setSizeDelta({rect->sizeDelta().x, height});
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    // Makes the picture transparent almost at once, before the first entry fades in.
    P::fade(*seq, imagePage, 0, 0.01f, false);
    if (!bookItemList.empty()) selectBook(0, bookItemList[0]);
}

BookListItem* LibraryController::createRow(int index) {
    if (!contents) return nullptr;
    engine::GameObject* o =
        engine().instantiate(preBookListItem, {0, 0, 0}, &contents->transform());
    BookListItem* row = o ? o->getComponent<BookListItem>() : nullptr;
    if (!row) return nullptr;
    if (row->textName) row->textName->setText(libraries.list[index].title);
    if (row->textNo) row->textNo->setText(P::rowNumber(index));
    P::bind(row->btnSelect, [this, index, row] { selectBook(index, row); });
    return row;
}

void LibraryController::selectBook(int index, BookListItem* item) {
    if (index < 0 || index >= static_cast<int>(libraries.list.size())) return;
    // The old row is released before the new one is marked, so tapping the selected row again
    // leaves it selected. On the first call selectIndex is -1 and nothing is released.
    if (selectIndex >= 0 && selectIndex < static_cast<int>(bookItemList.size()) &&
        bookItemList[selectIndex])
        bookItemList[selectIndex]->selected(false);
    if (item) item->selected(true);
    selectIndex = index;
    // A copy, which the callback below keeps for itself, so a later selection does not change what
    // this sequence shows.
    const LibraryInfo info = libraries.list[index];
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    P::fade(*seq, imagePage, 0, SWAP_FADE, false);
    P::fade(*seq, textDetail, 0, SWAP_FADE, true);
    // Text and picture are swapped between the fade out and the fade in, while they are
    // transparent.
    seq->appendCallback([this, info] {
        if (textDetail) textDetail->setText(info.detail);
        if (imagePage) imagePage->setSprite(pageImg(info));
    });
    P::fade(*seq, imagePage, 1, SWAP_FADE, false);
    P::fade(*seq, textDetail, 1, SWAP_FADE, true);
}

void LibraryController::goBack() {
    // Once a tap has been accepted, further ones are ignored while the scene changes.
    if (isTapBlock()) return;
    blockTap();
    engine().loadScene("ArchiveScene", BACK_FADE);
}

std::string LibraryController::pageImg(const LibraryInfo& info) {
    return "Textures/Library/" + info.img;
}
