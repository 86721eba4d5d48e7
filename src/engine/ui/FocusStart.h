#pragma once

#include "engine/Component.h"

namespace engine {

// Marks the control the menu focus should land on when its own control goes out of reach
// (an opened list names its chosen row). When those controls go away again, the focus
// returns to the control it came from, if a tap can still reach it.
class FocusStart : public Component {};

}  // namespace engine
