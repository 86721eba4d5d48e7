#include "screens/LangLabel.h"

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
    if (!key.empty()) LangUtils::applyLangForText(*text, key);
    LangUtils::applyFontForText(*text);
}
