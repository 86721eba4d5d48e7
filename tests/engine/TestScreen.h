#pragma once

#include <string>
#include <vector>

#include "engine/render/DesignSize.h"

// The screen the engine tests lay out in: their expected pixels are worked out for this
// design resolution, and their drawables use these layers, back to front.
inline constexpr engine::DesignSize TEST_DESIGN{1136, 640};

inline std::vector<std::string> testSortingLayers() {
    return {"Background", "Default", "Enemy", "Girl", "Sun", "Light", "Effect", "Front"};
}
