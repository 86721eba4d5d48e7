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
    P::label(gameState(engine()).langUtils(), btnLibrary, LangKey::ARCHIVE_LABEL_LIB);
    P::label(gameState(engine()).langUtils(), btnBook, LangKey::ARCHIVE_LABEL_BOOK);
    P::label(gameState(engine()).langUtils(), btnTrophy, LangKey::ARCHIVE_LABEL_TROPHY);
    P::label(gameState(engine()).langUtils(), btnBack, LangKey::ARCHIVE_BTN_BACK);
    if (textTitle) {
        gameState(engine()).langUtils().applyLangForText(*textTitle, LangKey::ARCHIVE_TITLE);
        gameState(engine()).langUtils().applyFontForText(*textTitle);
    }
    P::bind(btnBook, [this] { goBook(); });
    P::bind(btnLibrary, [this] { goDevelop(); });
    P::bind(btnTrophy, [this] { goTrophy(); });
    P::bind(btnBack, [this] { goBack(); });
    if (!gameState(engine()).gameManager().isHardOpened() && btnTrophy) {
        btnTrophy->setInteractable(false);
        if (engine::Text* label = btnTrophy->label()) label->setColor(CLOSED_GREY);
    }
}

void ArchiveController::go(const char* scene) {
    if (isTapBlock()) return;
    blockTap();
    engine().loadScene(scene, FADE);
}

void ArchiveController::goBook() {
    go("BookScene");
}
void ArchiveController::goDevelop() {
    go("LibraryScene");
}
void ArchiveController::goTrophy() {
    go("TrophyScene");
}
void ArchiveController::goBack() {
    go("ChapterScene");
}
