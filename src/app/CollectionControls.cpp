/*
 * Lets a script press the controls of the collection screens by action text. claim offers the
 * action to one method per screen in turn; each looks up its own controller, declines when that
 * screen is not up or the action is not one of its own, and otherwise presses the button and
 * reports the outcome in pressed. Rows go through rowOf, which reads the number, and pressRow,
 * which checks it against the screen's list.
 */
#include "app/CollectionControls.h"

#include "app/SimPress.h"

#include <map>

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "screens/ArchiveController.h"
#include "screens/BookController.h"
#include "screens/BookListItem.h"
#include "screens/LibraryController.h"
#include "screens/MusicController.h"
#include "screens/SoundItem.h"
#include "screens/TrophyController.h"

namespace {

using simpress::controller;
using simpress::isRowNumber;
using simpress::press;

// The row of "prefix<row>", or -1.
int rowOf(const std::string& action, const std::string& prefix) {
    // rfind with start 0 matches at the front alone, so "play:3" gives 3 for "play:" and -1 for
    // "select:".
    if (action.rfind(prefix, 0) != 0 || !isRowNumber(action.substr(prefix.size()))) return -1;
    return std::stoi(action.substr(prefix.size()));
}

template <class Row>
bool pressRow(const std::vector<Row*>& rows, int row) {
    // The null test comes last because the list may be indexed only once the range is known to be
    // good. A row of -1 can come from page:prev.
    if (row < 0 || row >= static_cast<int>(rows.size()) || !rows[row]) {
        engine::Log::line("sim: no row " + std::to_string(row) + " on this screen");
        return false;
    }
    return press(rows[row]->btnSelect, "row " + std::to_string(row));
}

}  // namespace

bool CollectionControls::handles(const std::string& action) {
    static const char* const names[] = {"open",      "change",    "story",        "mode",
                                        "close",     "door:book", "door:library", "door:trophy",
                                        "page:next", "page:prev"};
    for (const char* n : names) {
        if (action == n) return true;
    }
    // select:<row>, share and back are not counted here although claim takes them, so false does
    // not mean that claim would decline.
    return rowOf(action, "play:") >= 0;
}

bool CollectionControls::claim(const std::string& action, bool& pressed) {
    // The || stops at the first screen that claims, so one action presses at most one control.
    // When none claims, pressed keeps the caller's value.
    return book(action, pressed) || archive(action, pressed) || library(action, pressed) ||
           trophy(action, pressed) || music(action, pressed);
}

bool CollectionControls::book(const std::string& action, bool& pressed) {
    auto* c = controller<BookController>(engine_);
    if (!c) return false;
    const std::map<std::string, engine::Button*> buttons = {
        {"open", c->btnOpen},      {"change", c->btnChange},    {"story", c->btnStory},
        {"mode", c->btnStoryMode}, {"close", c->btnCloseStory}, {"back", c->btnBack}};
    if (auto it = buttons.find(action); it != buttons.end()) {
        // Claimed even when the press fails: the return value says whose action it is, pressed how
        // it went.
        pressed = press(it->second, "the " + action + " button");
        return true;
    }
    if (int row = rowOf(action, "select:"); row >= 0) {
        pressed = pressRow(c->bookItemList, row);
        return true;
    }
    return false;
}

bool CollectionControls::archive(const std::string& action, bool& pressed) {
    auto* c = controller<ArchiveController>(engine_);
    if (!c) return false;
    const std::map<std::string, engine::Button*> buttons = {{"door:book", c->btnBook},
                                                            {"door:library", c->btnLibrary},
                                                            {"door:trophy", c->btnTrophy},
                                                            {"back", c->btnBack}};
    auto it = buttons.find(action);
    if (it == buttons.end()) return false;
    pressed = press(it->second, "the " + action + " button");
    return true;
}

bool CollectionControls::library(const std::string& action, bool& pressed) {
    auto* c = controller<LibraryController>(engine_);
    if (!c) return false;
    if (action == "back") {
        pressed = press(c->btnBack, "the back button");
        return true;
    }
    int row = rowOf(action, "select:");
    if (action == "page:next") row = c->selectIndex + 1;
    if (action == "page:prev") row = c->selectIndex - 1;
    // With selectIndex 0, page:prev gives -1 and is still claimed, so pressRow logs the missing
    // row; page:next from 4 asks for row 5. A -1 without the page: prefix means the action is not
    // for this screen.
    if (row < 0 && action.rfind("page:", 0) != 0) return false;
    pressed = pressRow(c->bookItemList, row);
    return true;
}

bool CollectionControls::trophy(const std::string& action, bool& pressed) {
    auto* c = controller<TrophyController>(engine_);
    if (!c || (action != "share" && action != "back")) return false;
    pressed = press(action == "share" ? c->btnShare : c->btnBack, "the " + action + " button");
    return true;
}

bool CollectionControls::music(const std::string& action, bool& pressed) {
    auto* c = controller<MusicController>(engine_);
    if (!c) return false;
    if (action == "back") {
        pressed = press(c->btnBack, "the back button");
        return true;
    }
    int row = rowOf(action, "play:");
    if (row < 0) return false;
    pressed = pressRow(c->soundItemList, row);
    return true;
}
