#include "engine/physics/ContactPairs.h"

#include <utility>

namespace engine {

uint64_t ContactPairs::key(ColliderId a, ColliderId b) {
    return (uint64_t{a.index} << 32) | b.index;
}

void ContactPairs::begin(ColliderId a, uint64_t dataA, ColliderId b, uint64_t dataB) {
    if (b.index < a.index) {
        std::swap(a, b);
        std::swap(dataA, dataB);
    }
    auto [it, inserted] = active_.try_emplace(key(a, b), ContactPair{a, b, dataA, dataB, 0});
    ++it->second.touching;
}

void ContactPairs::end(ColliderId a, ColliderId b) {
    if (b.index < a.index) std::swap(a, b);
    auto it = active_.find(key(a, b));
    if (it != active_.end() && it->second.touching > 0) --it->second.touching;
}

void ContactPairs::endAllOf(ColliderId id) {
    ++forcedEnds_;
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->second.a == id || it->second.b == id) {
            exits_.push_back(it->second);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactPairs::endParted() {
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->second.touching == 0) {
            exits_.push_back(it->second);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
}

const std::vector<ContactPair>& ContactPairs::snapshotStays() {
    stays_.clear();
    for (const auto& [k, pair] : active_) stays_.push_back(pair);
    return stays_;
}

bool ContactPairs::contains(ColliderId a, ColliderId b) const {
    if (b.index < a.index) std::swap(a, b);
    auto it = active_.find(key(a, b));
    return it != active_.end() && it->second.a == a && it->second.b == b;
}

bool ContactPairs::popExit(ContactPair& out) {
    if (exits_.empty()) return false;
    out = exits_.front();
    exits_.pop_front();
    return true;
}

}  // namespace engine
