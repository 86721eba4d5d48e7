#include "engine/physics/ContactPairs.h"

#include <algorithm>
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
    if (inserted) {
        byB_.insert(reversed(it->first));
        staysCurrent_ = false;
    }
    ++it->second.touching;
}

void ContactPairs::end(ColliderId a, ColliderId b) {
    if (b.index < a.index) std::swap(a, b);
    auto it = active_.find(key(a, b));
    if (it != active_.end() && it->second.touching > 0 && --it->second.touching == 0) {
        parted_.push_back(it->first);
    }
}

void ContactPairs::endAllOf(ColliderId id) {
    ++forcedEnds_;
    const uint64_t from = uint64_t{id.index} << 32, to = from + (uint64_t{1} << 32);
    std::vector<uint64_t> keys;
    for (auto it = active_.lower_bound(from); it != active_.end() && it->first < to; ++it) {
        if (it->second.a == id) keys.push_back(it->first);
    }
    for (auto it = byB_.lower_bound(from); it != byB_.end() && *it < to; ++it) {
        auto pair = active_.find(reversed(*it));
        if (pair != active_.end() && pair->second.b == id) keys.push_back(pair->first);
    }
    finish(keys);
}

void ContactPairs::endParted() {
    std::vector<uint64_t> keys;
    for (uint64_t k : parted_) {
        auto it = active_.find(k);
        if (it != active_.end() && it->second.touching == 0) keys.push_back(k);
    }
    parted_.clear();
    finish(keys);
}

void ContactPairs::finish(std::vector<uint64_t>& keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (uint64_t k : keys) {
        auto it = active_.find(k);
        exits_.push_back(it->second);
        active_.erase(it);
        byB_.erase(reversed(k));
    }
    if (!keys.empty()) staysCurrent_ = false;
}

const std::vector<ContactPair>& ContactPairs::snapshotStays() {
    if (staysCurrent_) return stays_;
    stays_.clear();
    stays_.reserve(active_.size());
    for (const auto& [k, pair] : active_) stays_.push_back(pair);
    staysCurrent_ = true;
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
