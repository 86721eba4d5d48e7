#pragma once

#include <string>

namespace engine {
class Engine;
}

// The --act presses of the news and present screens: type:<text> (the code field holds the
// text, typed as a keyboard would), ok (the code's confirm button), link:<row> (a news item's
// link) and back. A press with no control on the current screen logs one line.
class CloudScreenControls {
  public:
    explicit CloudScreenControls(engine::Engine& engine) : engine_(engine) {}

    static bool handles(const std::string& action);
    // False when the action is not for these screens, or "back" on another screen.
    bool press(const std::string& action);

  private:
    bool mailScreen(const std::string& action);
    bool presentScreen(const std::string& action);

    engine::Engine& engine_;
};
