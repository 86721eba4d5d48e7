#pragma once

#include "engine/Component.h"

namespace engine {

// Clips the drawing of the element's children to its rect (axis-aligned on screen), and
// the pointer too: a child scrolled out of view cannot be clicked. Masks inside masks
// intersect.
class RectMask : public Component {};

}  // namespace engine
