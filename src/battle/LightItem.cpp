/*
 * Fills the row's widget pointers from the template, whose field names say race where the members
 * say lace.
 */
#include "battle/LightItem.h"

#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LightItem::readFields(const engine::FieldReader& r) {
    r.readComponent("textMoney", textMoney);
    r.readComponent("raceImage", laceImage);
    r.readComponent("moneyImage", moneyImage);
    r.readComponent("btnRace", btnLace);
}
