/*
 * Holds the controls of one list row, sets their fonts, and switches the selection mark on and
 * off.
 */
#include "screens/SoundItem.h"

#include "data/GameState.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void SoundItem::readFields(const engine::FieldReader& r) {
    r.readComponent("textNo", textNo);
    r.readComponent("textTitle", textTitle);
    r.readObject("imgSelect", imgSelect);
    r.readComponent("btnSelect", btnSelect);
}

void SoundItem::awake() {
    LangUtils& lang = gameState(engine()).langUtils();
    // Rows start unmarked whatever the layout says, so a mark has to be set after awake().
    setSelected(false);
    if (textNo) lang.applyFontForText(*textNo);
    if (textTitle) lang.applyFontForText(*textTitle);
}

void SoundItem::setSelected(bool on) {
    if (imgSelect) imgSelect->setActive(on);
}
