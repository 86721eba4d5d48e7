/*
 * Binds a news row's text and link button from its field data, and gives the text the language's
 * font.
 */
#include "screens/MailItem.h"

#include "data/GameState.h"
#include "data/LangUtils.h"
#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void MailItem::readFields(const engine::FieldReader& r) {
    r.readComponent("textMail", textMail);
    r.readComponent("btnUrl", btnUrl);
}

void MailItem::start() {
    if (textMail) gameState(engine()).langUtils().applyFontForText(*textMail);
}
