/*
 * Wires the two answers and opens or closes the panel. Whether the question is open is read from
 * the panel itself, so no separate flag can disagree with it.
 */
#include "screens/QuitQuestion.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/ScreenUi.h"

void QuitQuestion::readFields(const engine::FieldReader& r) {
    r.readObject("quitPanel", quitPanel);
    r.readComponent("btnQuitYes", btnQuitYes);
    r.readComponent("btnQuitNo", btnQuitNo);
}

void QuitQuestion::bind(std::function<void()> leave) {
    ScreenUi::bind(btnQuitYes, std::move(leave));
    ScreenUi::bind(btnQuitNo, [this] { hide(); });
    // Starts closed even if the scene has the panel active.
    hide();
}

void QuitQuestion::show() {
    if (quitPanel) quitPanel->setActive(true);
}

void QuitQuestion::hide() {
    if (quitPanel) quitPanel->setActive(false);
}

bool QuitQuestion::shown() const {
    return quitPanel && quitPanel->activeInHierarchy();
}
