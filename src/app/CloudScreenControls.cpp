/*
 * Turns one press action into a click or typed text on the news or present screen, whichever is
 * up. press first asks handles whether the text is well formed, then finds the live controller
 * through the engine and passes the action to mailScreen or presentScreen, which fetch the
 * controller again and pick the button or field. No state is kept between calls.
 */
#include "app/CloudScreenControls.h"

#include "app/SimPress.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "screens/MailController.h"
#include "screens/MailItem.h"
#include "screens/PresentController.h"

namespace {

using simpress::controller;
using simpress::isRowNumber;
using simpress::noControl;
using simpress::press;

constexpr std::string_view TYPE_PREFIX = "type:";
constexpr std::string_view LINK_PREFIX = "link:";

// Focus, clear, then the text as one burst of typing, as the keyboard sends it.
bool typeInto(engine::Engine& e, engine::InputField* field, const std::string& text) {
    if (!field || !field->gameObject()->activeInHierarchy() || !field->interactable()) {
        engine::Log::line("sim: the code field is not there to type in");
        return false;
    }
    if (auto* events = e.services().find<engine::EventSystem>())
        events->setFocus(field->gameObject());
    // Cleared first so that the field ends up with this text alone, not with an earlier type:
    // press as well.
    field->setText("");
    field->textInput(text);
    return true;
}

}  // namespace

bool CloudScreenControls::handles(const std::string& action) {
    if (action == "ok" || action == "back") return true;
    if (action.starts_with(TYPE_PREFIX)) return true;
    if (action.starts_with(LINK_PREFIX)) return isRowNumber(std::string_view(action).substr(5));
    return false;
}

bool CloudScreenControls::press(const std::string& action) {
    // mailScreen relies on this check: std::stoul there throws on text that is no number.
    if (!handles(action)) return false;
    if (controller<MailController>(engine_)) return mailScreen(action);
    if (controller<PresentController>(engine_)) return presentScreen(action);
    if (action == "back") return false;
    return noControl(action);
}

bool CloudScreenControls::mailScreen(const std::string& action) {
    auto* c = controller<MailController>(engine_);
    // The :: reaches the helper from simpress; plain press would name this class's own method.
    if (action == "back") return ::press(c->btnBack, "the back button");
    if (!action.starts_with(LINK_PREFIX)) return noControl(action);
    const size_t row = std::stoul(action.substr(LINK_PREFIX.size()));
    // A list of 3 takes link:0 to link:2; a null slot is refused before btnUrl is read.
    if (row >= c->mailItemList.size() || !c->mailItemList[row]) return noControl(action);
    return ::press(c->mailItemList[row]->btnUrl, "the link of news item " + std::to_string(row));
}

bool CloudScreenControls::presentScreen(const std::string& action) {
    auto* c = controller<PresentController>(engine_);
    if (action == "back") return ::press(c->btnBack, "the back button");
    if (action == "ok") return ::press(c->btnOk, "the code's confirm button");
    if (action.starts_with(TYPE_PREFIX))
        return typeInto(engine_, c->inputCode, action.substr(TYPE_PREFIX.size()));
    return noControl(action);
}
