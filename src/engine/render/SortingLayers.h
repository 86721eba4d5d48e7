#pragma once

#include <array>
#include <string_view>

namespace engine {

// The fixed back-to-front order of sorting layers. Within a layer, sortingOrder decides,
// then creation order. Adding a layer means adding its name here, in its place.
class SortingLayers {
  public:
    static constexpr std::array<std::string_view, 8> NAMES{
        "Background", "Default", "Enemy", "Girl", "Sun", "Light", "Effect", "Front"};
    static constexpr int DEFAULT_INDEX = 1;

    // The layer's place in the order; -1 for a name not in the list.
    static constexpr int indexOf(std::string_view name) {
        for (size_t i = 0; i < NAMES.size(); ++i) {
            if (NAMES[i] == name) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
