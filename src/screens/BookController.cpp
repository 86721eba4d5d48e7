/*
 * Drives a list, an entry view and a story panel that share one selection. start loads the text
 * table before buildRows, since the rows take their names from it. A tap on a row goes through
 * selectBook, which records selectIndex and lets showEntry fill the view between two fades. The
 * open, change and story buttons then act on the entry that index names. Opening an entry stores a
 * flag in the preferences and selects the row again, so the view is redrawn from the stored state.
 */
#include "screens/BookController.h"

#include <exception>

#include "battle/StatusPanel.h"
#include "data/ChapterInfo.h"
#include "data/CollectionLists.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/BookListItem.h"
#include "screens/ScreenParts.h"

namespace tw = engine::tween;
using LangKey = LangUtils::KEY;
using P = ScreenParts;

void BookController::readFields(const engine::FieldReader& r) {
    r.readObject("contents", contents);
    r.read("preBookListItem", preBookListItem);
    r.readComponent("imageEnemy", imageEnemy);
    r.readComponent("textDetail", textDetail);
    r.readComponent("textMoney", textMoney);
    r.readObject("goDetail", goDetail);
    r.readObject("goOpen", goOpen);
    r.readComponent("btnOpen", btnOpen);
    r.readComponent("btnChange", btnChange);
    r.readComponent("btnStory", btnStory);
    r.readComponent("btnBack", btnBack);
    r.readObject("goStory", goStory);
    r.readComponent("textStory", textStory);
    r.readObject("storyContents", storyContents);
    r.readComponent("storyScroll", storyScroll);
    r.readComponent("btnStoryMode", btnStoryMode);
    r.readComponent("btnCloseStory", btnCloseStory);
    r.readComponent("statusPanel", statusPanel);
}

void BookController::start() {
    bookTexts_ = CollectionLists(engine().services().find<engine::ResourceStore>())
                     .bookTexts(gameState(engine()).langUtils().getCurrentLang());
    labelControls();
    bindControls();
    if (imageEnemy) imageEnemy->setPreserveAspect(true);
    if (goDetail) goDetail->setActive(false);
    if (goOpen) goOpen->setActive(false);
    P::setShown(btnChange, false);
    P::setShown(btnStory, false);
    if (goStory) goStory->setActive(false);
    buildRows();
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    // Makes the picture transparent at the start, so the first selection fades in from nothing.
    P::fade(*seq, imageEnemy, 0, 0.01f, false);
}

void BookController::labelControls() {
    LangUtils& lang = gameState(engine()).langUtils();
    P::label(lang, btnBack, LangKey::BOOK_BTN_BACK);
    P::label(lang, btnOpen, LangKey::BOOK_BTN_OPEN);
    P::label(lang, btnChange, LangKey::BOOK_BTN_CHANGE);
    P::label(lang, btnStory, LangKey::BOOK_BTN_STORY);
    P::label(lang, btnCloseStory, LangKey::BOOK_BTN_CLOSESTORY);
    P::label(lang, btnStoryMode, LangKey::BOOK_BTN_STORY_NORMAL);
    for (engine::Text* t : {textDetail, textMoney, textStory}) {
        if (t) lang.applyFontForText(*t);
    }
}

void BookController::bindControls() {
    P::bind(btnOpen, [this] { openBookInfo(); });
    P::bind(btnChange, [this] { change(); });
    P::bind(btnStory, [this] { loadStory(); });
    P::bind(btnStoryMode, [this] { changeStoryMode(); });
    P::bind(btnCloseStory, [this] { closeStoryPanel(); });
    P::bind(btnBack, [this] { goBack(); });
}

// The list.

void BookController::buildRows() {
    books = CollectionLists(engine().services().find<engine::ResourceStore>()).books();
    float height = 0;
    for (size_t i = 0; i < books.bookList.size(); ++i) {
        BookListItem* row = createRow(static_cast<int>(i));
        // A row that couldn't be made is still stored, as null, so bookItemList[i] belongs to
        // bookList[i]. openBookInfo looks its row up by that shared index, and loops over the rows
        // have to check for null.
        bookItemList.push_back(row);
        if (!row) continue;
        if (auto* rect = row->gameObject()->getComponent<engine::UiRect>())
            height += rect->size().y;
    }
    // The rows' heights add up to the height of the content: ten rows of 60 units give 600. Only
    // the height changes; the width delta is written back as it was.
    if (auto* rect = contents ? contents->getComponent<engine::UiRect>() : nullptr)
        rect->setSizeDelta({rect->sizeDelta().x, height});
}

BookListItem* BookController::createRow(int index) {
    if (!contents) return nullptr;
    engine::GameObject* o =
        engine().instantiate(preBookListItem, {0, 0, 0}, &contents->transform());
    BookListItem* row = o ? o->getComponent<BookListItem>() : nullptr;
    if (!row) return nullptr;
    const BookInfo& info = books.bookList[index];
    const bool named = gameState(engine()).gameManager().isClearChapter(info.chapterId);
    if (row->textName) row->textName->setText(named ? GetBookText(info.name) : NAME_HIDDEN);
    if (row->textNo) row->textNo->setText(P::rowNumber(index));
    // A row whose chapter isn't cleared gets no listener here, so tapping its hidden name selects
    // nothing.
    if (named) P::bind(row->btnSelect, [this, index, row] { selectBook(index, row); });
    return row;
}

// An entry.

const BookInfo* BookController::selected() const {
    // Before the first selection the index is -1 and the result is null, which each caller has to
    // check. Otherwise the pointer goes straight into books.bookList and holds only while that
    // list isn't filled again.
    if (selectIndex < 0 || selectIndex >= static_cast<int>(books.bookList.size())) return nullptr;
    return &books.bookList[selectIndex];
}

void BookController::selectBook(int index, BookListItem* item) {
    if (index < 0 || index >= static_cast<int>(books.bookList.size())) return;
    // Marks one row and unmarks the others in the same pass. A null item matches no row, so it
    // leaves the whole list unmarked.
    for (BookListItem* row : bookItemList) {
        if (row) row->selected(row == item);
    }
    selectIndex = index;
    const BookInfo& info = books.bookList[index];
    if (textMoney) textMoney->setText("x" + std::to_string(info.openMoney));
    const bool opened = gameState(engine()).prefUtils().loadBookOpened(info.enemyId);
    P::setShown(btnStory, opened);
    // The story button shows for any opened entry but can be pressed only for a boss.
    P::usable(btnStory, opened && info.boss);
    P::setShown(btnChange, opened);
    // Each selection goes back to the normal story, and so the mode button offers the hard one.
    storyModeHard = false;
    P::label(gameState(engine()).langUtils(), btnStoryMode, LangKey::BOOK_BTN_STORY_HARD);

    auto seq = engine().service<tw::TweenManager>().sequence();
    // The callback below uses this, so the sequence is tied to the life of this screen's object.
    seq->setLink(gameObject()->shared_from_this());
    P::fade(*seq, imageEnemy, 0, SWAP_FADE, false);
    P::fade(*seq, textDetail, 0, SWAP_FADE, true);
    seq->appendCallback([this, index, opened] {
        // Quick taps can leave several sequences running, and only those for the current selection
        // may fill the view. If row 2 is tapped and then row 5 within half a second, the callback
        // for 2 finds selectIndex at 5 and does nothing.
        if (index == selectIndex) showEntry(books.bookList[index], opened);
    });
    P::fade(*seq, imageEnemy, 1, SWAP_FADE, false);
    P::fade(*seq, textDetail, 1, SWAP_FADE, true);
}

void BookController::showEntry(const BookInfo& info, bool opened) {
    if (opened) {
        if (textDetail) textDetail->setText(GetBookText(info.detail));
        if (imageEnemy) imageEnemy->setSprite(getEnemyImg(info));
        if (goDetail) goDetail->setActive(true);
        if (goOpen) goOpen->setActive(false);
        // An opened entry starts with its full picture, and change flips from there. The locked
        // branch needs no reset, because selectBook hides the change button for a locked entry.
        shadow = false;
        return;
    }
    if (textDetail) textDetail->setText("");
    if (imageEnemy) imageEnemy->setSprite(getEnemyImgShadow(info));
    if (goDetail) goDetail->setActive(false);
    if (goOpen) goOpen->setActive(true);
    // A balance equal to the price is enough: with 30 orbs an entry at 30 can be opened and one at
    // 31 can't.
    P::usable(btnOpen, gameState(engine()).gameManager().getMoney() >= info.openMoney);
}

void BookController::openBookInfo() {
    PrefUtils& prefs = gameState(engine()).prefUtils();
    GameManager& manager = gameState(engine()).gameManager();
    const BookInfo* info = selected();
    if (!info) return;
    // The button is only usable with enough orbs, but a press from code is not.
    if (prefs.loadBookOpened(info->enemyId) || manager.getMoney() < info->openMoney) return;
    // The check above stops at an entry already opened, so setting the flag here also keeps a
    // second press from paying again. Flag and payment both come before the save.
    prefs.saveBookOpened(info->enemyId, PrefUtils::BOOLINT_TRUE);
    manager.subMoney(info->openMoney);
    prefs.save();
    engine::Trace::to(engine(), "book_open", {{"id", info->enemyId}, {"cost", info->openMoney}});
    BookListItem* row =
        selectIndex < static_cast<int>(bookItemList.size()) ? bookItemList[selectIndex] : nullptr;
    // Selecting the same entry again reads the flag just stored, which brings up the change and
    // story buttons and replaces the silhouette with the picture and description.
    selectBook(selectIndex, row);
    if (statusPanel) statusPanel->updateTextMoney();
}

void BookController::change() {
    const BookInfo* info = selected();
    if (!info) return;
    shadow = !shadow;
    // The name is worked out now and copied into the callback, so another press before the swap
    // flips shadow without altering what this one shows.
    const std::string sprite = shadow ? getEnemyImgShadow(*info) : getEnemyImg(*info);
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    P::fade(*seq, imageEnemy, 0, CHANGE_FADE, false);
    seq->appendCallback([this, sprite] {
        if (imageEnemy) imageEnemy->setSprite(sprite);
    });
    P::fade(*seq, imageEnemy, 1, CHANGE_FADE, false);
}

// The story.

std::string BookController::storyText(const LangUtils& lang, const std::string& chapterId,
                                      const std::string& chapterFile, bool modeHard) {
    const ChapterInfo chapter = ChapterInfo::fromJson(chapterFile);
    std::string text = chapterId + "\n\n";
    // Common lines go into both versions, the others only into their own, inside its colour tag.
    // With modeHard true, a common line A, a normal line B and a hard line C give the chapter id,
    // A uncoloured and C in the hard colour; B is left out.
    for (const EventInfo& e : chapter.eventInfoList) {
        if (e.type != EventInfo::Type::Story) continue;
        const std::string line = lang.GetChapterText(e.eventStory.text);
        switch (e.eventStory.mode) {
            case EventStory::Mode::Common:
                text += line + "\n\n";
                break;
            case EventStory::Mode::Normal:
                if (!modeHard) text += COLOR_NORMAL + line + "</color>\n\n";
                break;
            case EventStory::Mode::Hard:
                if (modeHard) text += COLOR_HARD + line + "</color>\n\n";
                break;
        }
    }
    return text + "\n\n\n\n\n";
}

void BookController::loadStory() {
    LangUtils& lang = gameState(engine()).langUtils();
    const BookInfo* info = selected();
    if (!info) return;
    try {
        // Has to come before storyText, which looks up each line through the same lang object.
        lang.initSelectChapter(info->chapterId);
        auto* store = engine().services().find<engine::ResourceStore>();
        auto file = store ? store->text(ChapterInfo::resourcePath(info->chapterId)) : nullptr;
        // Joins the missing file to the other failures: the handler below logs them all in one
        // place.
        if (!file) throw std::runtime_error("no chapter file " + info->chapterId);
        const std::string text = storyText(lang, info->chapterId, *file, storyModeHard);
        if (textStory) textStory->setText(text);
        // Until the chapter is cleared in hard mode the button can't be pressed, and since
        // selectBook starts with the normal version, the player sees only that one.
        P::usable(btnStoryMode,
                  gameState(engine()).gameManager().isClearHardChapter(info->chapterId));
    } catch (const std::exception& e) {
        engine::Log::line(std::string("story load error ") + e.what());
        // Returns before the panel is opened, so a failed load doesn't bring up an empty story. A
        // panel that is already open stays open.
        return;
    }
    if (goStory) goStory->setActive(true);
    // The height is measured from the text set above, so this step has to follow setText.
    if (textStory && storyContents) {
        if (auto* rect = storyContents->getComponent<engine::UiRect>())
            rect->setSizeDelta({rect->sizeDelta().x, textStory->preferredSize().y});
    }
    // 1 is the top, so switching the version also starts reading from the beginning. It comes
    // after the resize, because the position is relative to the content's height.
    if (storyScroll) storyScroll->setNormalizedPosition(1);
}

void BookController::changeStoryMode() {
    // Flipped before loadStory, which reads it to choose the lines.
    storyModeHard = !storyModeHard;
    loadStory();
    // The caption names the version the next press would bring: with the hard story on screen it
    // offers the normal one.
    P::label(gameState(engine()).langUtils(), btnStoryMode,
             storyModeHard ? LangKey::BOOK_BTN_STORY_NORMAL : LangKey::BOOK_BTN_STORY_HARD);
}

void BookController::closeStoryPanel() {
    if (goStory) goStory->setActive(false);
}

void BookController::goBack() {
    const auto lang = gameState(engine()).langUtils().getCurrentLang();
    // Matches ChapterController::goBook, which sends these two languages through the archive, so
    // the way back is the way in.
    const bool archive =
        lang == LangUtils::LANGUAGE::JAPANESE || lang == LangUtils::LANGUAGE::KOREA;
    engine().loadScene(archive ? "ArchiveScene" : "ChapterScene", BACK_FADE);
}

std::string BookController::GetBookText(const std::string& key) const {
    auto it = bookTexts_.find(key);
    if (it != bookTexts_.end()) return it->second;
    // A missing key is logged and returned as the text, so the gap can be seen on screen under its
    // key.
    engine::Log::line("no bestiary text " + key);
    return key;
}

std::string BookController::getEnemyImg(const BookInfo& info) {
    return "EnemyImg/" + info.thumbnail;
}

std::string BookController::getEnemyImgShadow(const BookInfo& info) {
    return "EnemyImg/" + info.thumbnail + "_shadow";
}
