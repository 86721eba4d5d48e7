/*
 * Stateless helpers that menu screens call to set up their controls. Texts and fonts come from the
 * language utilities of the shared game state, so each of those calls needs the engine; binding
 * and showing work on the control alone. A null control is skipped.
 */
#include "screens/ScreenUi.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "data/GameState.h"
#include "engine/GameObject.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ScreenUi::label(engine::Engine& e, engine::Text* text, LangUtils::KEY key) {
    if (!text) return;
    gameState(e).langUtils().applyLangForText(*text, key);
    font(e, text);
}

void ScreenUi::label(engine::Engine& e, engine::Button* button, LangUtils::KEY key) {
    if (!button) return;
    gameState(e).langUtils().applyLangForButton<engine::Text>(*button->gameObject(), key);
    font(e, button);
}

// The position in args is the placeholder number: "{0} of {1}" with {3, 10} gives "3 of 10".
std::string ScreenUi::formatted(engine::Engine& e, LangUtils::KEY key,
                                const std::vector<int>& args) {
    const std::string text = gameState(e).langUtils().Get(key);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (int a : args) store.push_back(a);
    // The pattern is only known at run time, so a mistake in it, such as {2} with two arguments,
    // throws here. It is logged with its key and the raw text returned, so a bad translation does
    // not stop the screen.
    try {
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& error) {
        engine::Log::line(std::string("bad placeholders in ") +
                          std::string(LangUtils::keyName(key)) + ": " + error.what());
        return text;
    }
}

void ScreenUi::font(engine::Engine& e, engine::Text* text) {
    if (text) gameState(e).langUtils().applyFontForText(*text);
}

void ScreenUi::font(engine::Engine& e, engine::Button* button) {
    if (button) gameState(e).langUtils().applyFontForButton<engine::Text>(*button->gameObject());
}

void ScreenUi::bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->removeAllListeners();
    button->addListener(std::move(action));
}

void ScreenUi::setShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}

// A missing control counts as not shown.
bool ScreenUi::shown(const engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}
