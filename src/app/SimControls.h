#pragma once

#include <string>

namespace engine {
class Engine;
}

// Presses the on-screen controls a headless run names (--act): the battle's buttons and
// the light panel, the screens' own controls, and gamepad buttons (pad:a, pad:down...).
class SimControls {
  public:
    explicit SimControls(engine::Engine& engine) : engine_(engine) {}
    // False (and a log line) when the action is unknown or its control is not there.
    bool press(const std::string& action);
    // Whether press understands the action at all (checked before a run starts).
    static bool knows(const std::string& action);

  private:
    engine::Engine& engine_;
};
