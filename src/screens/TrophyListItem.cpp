#include "screens/TrophyListItem.h"

#include "data/LangUtils.h"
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

void TrophyListItem::awake() {
    if (textTitle) LangUtils::applyFontForText(*textTitle);
    if (textDetail) LangUtils::applyFontForText(*textDetail);
}
