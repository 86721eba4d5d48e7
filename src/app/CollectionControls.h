#pragma once

#include <string>

namespace engine {
class Engine;
}

// The --act presses of the collection screens: the bestiary (select:<row>, open, change,
// story, mode, close, back), the archive (door:<book|library|trophy>, back), the library
// (select:<row>, page:<next|prev>, back), the trophy list (share, back) and the music room
// (play:<row>, back).
class CollectionControls {
  public:
    explicit CollectionControls(engine::Engine& engine) : engine_(engine) {}

    static bool handles(const std::string& action);
    // True when a collection screen is up and the action is one of its presses; `pressed`
    // then tells whether a control was pressed.
    bool claim(const std::string& action, bool& pressed);

  private:
    bool book(const std::string& action, bool& pressed);
    bool archive(const std::string& action, bool& pressed);
    bool library(const std::string& action, bool& pressed);
    bool trophy(const std::string& action, bool& pressed);
    bool music(const std::string& action, bool& pressed);

    engine::Engine& engine_;
};
