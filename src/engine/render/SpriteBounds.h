#pragma once

#include <optional>

#include "engine/render/DesignSize.h"

namespace engine {

class Camera;
class GameObject;

// Where an object's pictures are on screen: the design-pixel rectangle (y down) around every
// visible picture of the object and its children, as the camera sees them. Hidden objects,
// disabled or fully transparent pictures and pictures not loaded take no room; nothing when
// no picture shows.
class SpriteBounds {
  public:
    static std::optional<DesignRect> of(const GameObject& root, const Camera& camera);
};

}  // namespace engine
