/*
 * Turns category names into bit filters. A name's place in the defined list picks its bit, so the
 * order of the names matters, and redefining them leaves filters already handed out unchanged.
 */
#include "engine/physics/CollisionCategories.h"

#include <algorithm>

#include "engine/device/Log.h"

namespace engine {

void CollisionCategories::define(const std::vector<std::string>& names) {
    names_ = names;
    if (names_.size() > MAX_NAMES) {
        Log::line("CollisionCategories: only " + std::to_string(MAX_NAMES) +
                  " categories fit; the rest are dropped");
        names_.resize(MAX_NAMES);
    }
}

uint16_t CollisionCategories::bitOf(const std::string& name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return 0;
    // Index 0 gives 1 << 1 = 2, and the last possible index, 14, gives 1 << 15 = 32768, the top
    // bit of a uint16_t.
    return static_cast<uint16_t>(CollisionFilter::DEFAULT_CATEGORY << (1 + (it - names_.begin())));
}

CollisionFilter CollisionCategories::filterOf(const std::string& category,
                                              const std::vector<std::string>& touches) const {
    if (category.empty() || names_.empty()) return {};
    CollisionFilter filter{bitOf(category), 0};
    bool known = filter.category != 0;
    if (!known) Log::line("Collider: unknown collision category \"" + category + "\"");
    for (const std::string& t : touches) {
        uint16_t bit = bitOf(t);
        if (bit == 0) Log::line("Collider: unknown collision category \"" + t + "\" to touch");
        // One unknown name discards the whole filter, yet the loop goes on so that each such name
        // is logged.
        known = known && bit != 0;
        filter.mask |= bit;
    }
    return known ? filter : CollisionFilter{};
}

}  // namespace engine
