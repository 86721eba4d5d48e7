/*
 * Sets up a menu of buttons that each lead to another scene. start() labels and binds them, and
 * every tap goes through go(), which lets only one scene change begin. The trophy button is
 * disabled until hard mode has been opened.
 */
#include "screens/ArchiveController.h"

#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ScreenParts.h"

using LangKey = LangUtils::KEY;
using P = ScreenParts;

void ArchiveController::readFields(const engine::FieldReader& r) {
    r.readComponent("btnBook", btnBook);
    r.readComponent("btnLibrary", btnLibrary);
    r.readComponent("btnTrophy", btnTrophy);
    r.readComponent("btnBack", btnBack);
    r.readComponent("textTitle", textTitle);
}

void ArchiveController::start() {
    LangUtils& lang = gameState(engine()).langUtils();
    P::label(lang, btnLibrary, LangKey::ARCHIVE_LABEL_LIB);
    P::label(lang, btnBook, LangKey::ARCHIVE_LABEL_BOOK);
    P::label(lang, btnTrophy, LangKey::ARCHIVE_LABEL_TROPHY);
    P::label(lang, btnBack, LangKey::ARCHIVE_BTN_BACK);
    // The title is a plain text rather than a button, so its words and font are applied directly.
    if (textTitle) {
        lang.applyLangForText(*textTitle, LangKey::ARCHIVE_TITLE);
        lang.applyFontForText(*textTitle);
    }
    P::bind(btnBook, [this] { goBook(); });
    P::bind(btnLibrary, [this] { goDevelop(); });
    P::bind(btnTrophy, [this] { goTrophy(); });
    P::bind(btnBack, [this] { goBack(); });
    // The button stays visible but can't be pressed, and its label turns grey to show it.
    if (!gameState(engine()).gameManager().isHardOpened() && btnTrophy) {
        btnTrophy->setInteractable(false);
        if (engine::Text* label = btnTrophy->label()) label->setColor(CLOSED_GREY);
    }
}

void ArchiveController::go(const char* scene) {
    // Blocking before the load means a second tap during the fade stops at this check instead of
    // loading another scene.
    if (isTapBlock()) return;
    blockTap();
    engine().loadScene(scene, FADE);
}

void ArchiveController::goBook() {
    go("BookScene");
}
void ArchiveController::goDevelop() {
    // Bound to btnLibrary: the method's name differs from the scene it opens.
    go("LibraryScene");
}
void ArchiveController::goTrophy() {
    go("TrophyScene");
}
void ArchiveController::goBack() {
    go("ChapterScene");
}
