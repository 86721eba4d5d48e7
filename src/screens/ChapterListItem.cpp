/*
 * Fills a chapter row from its scene fields, gives both texts the current language's font, and
 * recolours them when the selection changes.
 */
#include "screens/ChapterListItem.h"

#include "data/GameState.h"
#include "data/LangUtils.h"
#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ChapterListItem::readFields(const engine::FieldReader& r) {
    r.readComponent("textChapter", textChapter);
    r.readComponent("textTitle", textTitle);
    r.readComponent("btnSelect", btnSelect);
}

// The row shows the unselected colours until a caller passes true to selectChapter.
void ChapterListItem::awake() {
    selectChapter(false);
}

void ChapterListItem::start() {
    LangUtils& lang = gameState(engine()).langUtils();
    if (textChapter) lang.applyFontForText(*textChapter);
    if (textTitle) lang.applyFontForText(*textTitle);
}

void ChapterListItem::selectChapter(bool select) {
    const engine::Color c = select ? SELECTED : UNSELECTED;
    if (textChapter) textChapter->setColor(c);
    if (textTitle) textTitle->setColor(c);
}
