/*
 * Keeps layer names in drawing order and finds a name's place by linear search, the first match
 * winning.
 */
#include "engine/render/SortingLayers.h"

namespace engine {

void SortingLayers::assign(std::vector<std::string> names) {
    // The list is never left empty, so defaultIndex can fall back to 0.
    if (names.empty()) names.emplace_back(DEFAULT_NAME);
    names_ = std::move(names);
    ++revision_;
}

int SortingLayers::indexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int SortingLayers::defaultIndex() const {
    int i = indexOf(DEFAULT_NAME);
    return i < 0 ? 0 : i;
}

}  // namespace engine
