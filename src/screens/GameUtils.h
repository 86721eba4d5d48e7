#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
namespace tween {
class Sequence;
}
}  // namespace engine

class GameUtils {
  public:
    // Appends a step that shows the holder's direct child named `name` and hides the others.
    static void showSimpleSprite(engine::tween::Sequence& seq, engine::GameObject* holder,
                                 const std::string& name);
    // The same at once: shows the child named `name`, hides its siblings.
    static void showChild(engine::GameObject* holder, const std::string& name);
};
