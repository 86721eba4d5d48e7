/*
 * Finds a text on its own object, or else among its children, and fills it by key; an empty key
 * keeps the present text and changes only the font.
 */
#include "screens/LangLabel.h"

#include "data/GameState.h"
#include "data/LangUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/ui/Text.h"

void LangLabel::readFields(const engine::FieldReader& r) {
    r.read("key", key);
}

void LangLabel::start() {
    apply();
}

void LangLabel::apply() {
    auto* text = gameObject()->getComponent<engine::Text>();
    if (!text) text = gameObject()->getComponentInChildren<engine::Text>();
    if (!text) return;
    LangUtils& lang = gameState(engine()).langUtils();
    if (!key.empty()) lang.applyLangForText(*text, key);
    lang.applyFontForText(*text);
}
