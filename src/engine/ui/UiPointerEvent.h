#pragma once

#include "engine/Math.h"

namespace engine {

// A pointer (touch or mouse) at a design-pixel position, y down. delta is the move since
// the last event of the same press.
struct UiPointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    int pointerId = 0;
};

}  // namespace engine
