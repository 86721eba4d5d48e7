/*
 * Applies the current language's font to a list row when it wakes and recolours its number and
 * name together as the owning list marks or unmarks it; a missing text is skipped.
 */
#include "screens/BookListItem.h"

#include "data/GameState.h"
#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void BookListItem::readFields(const engine::FieldReader& r) {
    r.readComponent("textNo", textNo);
    r.readComponent("textName", textName);
    r.readComponent("btnSelect", btnSelect);
}

void BookListItem::awake() {
    LangUtils& lang = gameState(engine()).langUtils();
    if (textNo) lang.applyFontForText(*textNo);
    if (textName) lang.applyFontForText(*textName);
}

void BookListItem::selected(bool select) {
    const engine::Color c = select ? SELECTED : UNSELECTED;
    if (textNo) textNo->setColor(c);
    if (textName) textName->setColor(c);
}
