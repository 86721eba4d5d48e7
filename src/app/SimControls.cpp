#include "app/SimControls.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"

bool SimControls::press(const std::string& action) {
    engine::Log::line("sim: no control for action " + action);
    return false;
}
