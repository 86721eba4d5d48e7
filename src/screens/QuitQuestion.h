#pragma once

#include <functional>

namespace engine {
class Button;
class FieldReader;
class GameObject;
}  // namespace engine

// "Quit the game?" over chapter select: the back key asks it rather than closing at once, so
// a stray press on the hub ends nothing. Yes runs the given leave; No closes it.
class QuitQuestion {
  public:
    engine::GameObject* quitPanel = nullptr;
    engine::Button* btnQuitYes = nullptr;
    engine::Button* btnQuitNo = nullptr;

    void readFields(const engine::FieldReader& r);
    void bind(std::function<void()> leave);
    void show();
    void hide();
    bool shown() const;
};
