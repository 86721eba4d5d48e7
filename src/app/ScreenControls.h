#pragma once

#include <string>

namespace engine {
class Engine;
}

// The --act presses of the screens around the battle: chapter select (select:<row>, play,
// play-hard, menu:<name>), continue (continue-yes, continue-no), game over (reward,
// reward-skip, back), share on either, and the cleared game's share screen (share, back); the
// collection screens' presses go to CollectionControls first. A press with no control on the
// current screen logs one line and does nothing.
class ScreenControls {
  public:
    explicit ScreenControls(engine::Engine& engine) : engine_(engine) {}

    static bool handles(const std::string& action);
    bool press(const std::string& action);

  private:
    bool chapterSelect(const std::string& action);
    bool continueScreen(const std::string& action);
    bool gameoverScreen(const std::string& action);
    bool shareScreen(const std::string& action);
    bool closeAdvertEarly();

    engine::Engine& engine_;
};
