#include "screens/ScreenUi.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ScreenUi::label(engine::Text* text, LangUtils::KEY key) {
    if (!text) return;
    LangUtils::applyLangForText(*text, key);
    font(text);
}

void ScreenUi::label(engine::Button* button, LangUtils::KEY key) {
    if (!button) return;
    LangUtils::applyLangForButton<engine::Text>(*button->gameObject(), key);
    font(button);
}

void ScreenUi::font(engine::Text* text) {
    if (text) LangUtils::applyFontForText(*text);
}

void ScreenUi::font(engine::Button* button) {
    if (button) LangUtils::applyFontForButton<engine::Text>(*button->gameObject());
}

void ScreenUi::bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->removeAllListeners();
    button->addListener(std::move(action));
}

void ScreenUi::setShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}

bool ScreenUi::shown(const engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}
