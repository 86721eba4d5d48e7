#pragma once

#include <string>

namespace engine {
class Engine;
}

// The --act presses of the small menu screens: the shop (keeper, equip:<A|B>, present, link),
// settings (lang:<NAME>, one of the five names the choice shows), the gift screen (gift or
// reward asks for the video, reward-skip closes it early or asks for it first) and back on
// each of them. A press with no control on the current screen logs one line.
class MenuControls {
  public:
    explicit MenuControls(engine::Engine& engine) : engine_(engine) {}

    static bool handles(const std::string& action);
    // False when the current screen is none of these; else whether the press happened.
    bool press(const std::string& action, bool& pressed);

  private:
    bool shop(const std::string& action, bool& pressed);
    bool config(const std::string& action, bool& pressed);
    bool about(const std::string& action, bool& pressed);
    bool gift(const std::string& action, bool& pressed);
    bool review(const std::string& action, bool& pressed);

    engine::Engine& engine_;
};
