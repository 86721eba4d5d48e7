#pragma once

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

// Walks every active UI element in drawing order: root canvases by sortOrder (creation order
// breaks ties), each tree depth first, parents before children. The visitor gets the
// element, its frame and the clip in force (empty when none); clip changes are reported
// through the optional clip callback as they are entered and left.
class UiTraversal {
  public:
    using Visitor = std::function<void(GameObject&, const UiFrame&, const DesignRect& clip)>;
    using ClipChange = std::function<void(const DesignRect& clip)>;

    static std::vector<GameObject*> rootCanvases(const Engine& engine);
    static void walk(const Engine& engine, const Visitor& visit, const ClipChange& clip = {});

  private:
    static void walkTree(GameObject& obj, const UiFrame& frame, const DesignRect& clip,
                         const Visitor& visit, const ClipChange& clipChange);
};

}  // namespace engine
