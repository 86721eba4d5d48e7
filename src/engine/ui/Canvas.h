#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;

// The root of a UI tree: covers the whole design area (1136 x 640 design pixels) whatever
// its own transform says. Canvases draw after the world in sortOrder (creation order breaks
// ties), each tree parents before children, siblings in order; later means on top, for
// drawing and for clicks alike. A canvas inside another canvas's tree is a plain element.
class Canvas : public Component {
  public:
    void readFields(const FieldReader& r) override;
    int sortOrder() const { return sortOrder_; }
    Canvas* asCanvas() override { return this; }
    void setSortOrder(int order) { sortOrder_ = order; }

    // True for an object with a Canvas and no canvas above it.
    static bool isRoot(const GameObject& obj);

  private:
    int sortOrder_ = 0;
};

}  // namespace engine
