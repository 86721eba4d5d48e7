/*
 * Presses a button if it is shown and usable, logs a line when it is not, and checks the form of
 * row numbers.
 */
#include "app/SimPress.h"

#include "engine/device/Log.h"
#include "engine/ui/Button.h"

namespace simpress {

bool press(engine::Button* b, const std::string& what) {
    // Null is tested first, so a missing button is reported like a hidden one.
    if (!b || !b->gameObject()->activeInHierarchy() || !b->interactable()) {
        engine::Log::line("sim: " + what + " is not there to press");
        return false;
    }
    b->press();
    return true;
}

bool noControl(const std::string& action) {
    engine::Log::line("sim: no control for " + action + " on this screen");
    return false;
}

bool isRowNumber(std::string_view row) {
    return !row.empty() && row.size() < 6 &&
           row.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace simpress
