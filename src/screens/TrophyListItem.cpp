/*
 * Wires up one trophy row and gives its two texts the current language's font; the words, cup and
 * marks are filled in by TrophyController.
 */
#include "screens/TrophyListItem.h"

#include "data/GameState.h"
#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TrophyListItem::readFields(const engine::FieldReader& r) {
    r.readComponent("imgTrophy", imgTrophy);
    r.readComponent("textTitle", textTitle);
    r.readComponent("textDetail", textDetail);
    r.readComponent("btnSelect", btnSelect);
    r.readObjects("trophyClearImageList", trophyClearImageList);
}

// Applies fonts alone, as the title and detail come already translated with the trophy.
void TrophyListItem::awake() {
    LangUtils& lang = gameState(engine()).langUtils();
    if (textTitle) lang.applyFontForText(*textTitle);
    if (textDetail) lang.applyFontForText(*textDetail);
}
