/*
 * Keeps the touching collider pairs sorted by key for binary search, with a second list of
 * reversed keys to find pairs by their other collider. begin() and end() count touches per pair; a
 * count that falls to zero only marks the pair, and endParted() later removes those still at zero.
 * Removal queues an exit, which popExit() hands out one at a time.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

bool keyBefore(const auto& entry, uint64_t key) {
    return entry.key < key;
}

}  // namespace

uint64_t ContactPairs::key(ColliderId a, ColliderId b) {
    // Callers put the lower index first, so colliders 7 and 3 give (3 << 32) | 7 in either order.
    return (uint64_t{a.index} << 32) | b.index;
}

std::vector<ContactPairs::Active>::iterator ContactPairs::find(uint64_t k) {
    auto it = std::lower_bound(active_.begin(), active_.end(), k, keyBefore<Active>);
    return it != active_.end() && it->key == k ? it : active_.end();
}

std::vector<ContactPairs::Active>::const_iterator ContactPairs::find(uint64_t k) const {
    auto it = std::lower_bound(active_.begin(), active_.end(), k, keyBefore<Active>);
    return it != active_.end() && it->key == k ? it : active_.end();
}

void ContactPairs::begin(ColliderId a, uint64_t dataA, ColliderId b, uint64_t dataB) {
    if (b.index < a.index) {
        std::swap(a, b);
        std::swap(dataA, dataB);
    }
    const uint64_t k = key(a, b);
    auto it = std::lower_bound(active_.begin(), active_.end(), k, keyBefore<Active>);
    if (it == active_.end() || it->key != k) {
        it = active_.insert(it, {k, ContactPair{a, b, dataA, dataB, 0}});
        byB_.insert(std::lower_bound(byB_.begin(), byB_.end(), reversed(k)), reversed(k));
        staysCurrent_ = false;
    }
    ++it->pair.touching;
}

void ContactPairs::end(ColliderId a, ColliderId b) {
    if (b.index < a.index) std::swap(a, b);
    auto it = find(key(a, b));
    if (it != active_.end() && it->pair.touching > 0 && --it->pair.touching == 0) {
        // The pair is not removed yet: a begin() before endParted() raises the count again and the
        // pair goes on without an exit.
        parted_.push_back(it->key);
    }
}

void ContactPairs::endAllOf(ColliderId id) {
    ++forcedEnds_;
    // Keys with this index in the upper half form one run: index 3 covers 3 << 32 up to, but not
    // including, 4 << 32.
    const uint64_t from = uint64_t{id.index} << 32, to = from + (uint64_t{1} << 32);
    ending_.clear();
    for (auto it = std::lower_bound(active_.begin(), active_.end(), from, keyBefore<Active>);
         it != active_.end() && it->key < to; ++it) {
        if (it->pair.a == id) ending_.push_back(it->key);
    }
    for (auto it = std::lower_bound(byB_.begin(), byB_.end(), from); it != byB_.end() && *it < to;
         ++it) {
        auto pair = find(reversed(*it));
        if (pair != active_.end() && pair->pair.b == id) ending_.push_back(pair->key);
    }
    finish(ending_);
}

void ContactPairs::endParted() {
    ending_.clear();
    for (uint64_t k : parted_) {
        auto it = find(k);
        if (it != active_.end() && it->pair.touching == 0) ending_.push_back(k);
    }
    parted_.clear();
    finish(ending_);
}

void ContactPairs::finish(std::vector<uint64_t>& keys) {
    // A pair that parted, met and parted again is listed twice; without this the second find()
    // would give the end iterator, which must not be dereferenced.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (uint64_t k : keys) {
        auto it = find(k);
        exits_.push_back(it->pair);
        active_.erase(it);
        byB_.erase(std::lower_bound(byB_.begin(), byB_.end(), reversed(k)));
    }
    if (!keys.empty()) staysCurrent_ = false;
}

const std::vector<ContactPair>& ContactPairs::snapshotStays() {
    if (staysCurrent_) return stays_;
    stays_.clear();
    for (const Active& e : active_) stays_.push_back(e.pair);
    staysCurrent_ = true;
    return stays_;
}

bool ContactPairs::contains(ColliderId a, ColliderId b) const {
    if (b.index < a.index) std::swap(a, b);
    auto it = find(key(a, b));
    // Keys hold indices alone, so whole ids are compared to tell a reused slot from its earlier
    // collider.
    return it != active_.end() && it->pair.a == a && it->pair.b == b;
}

bool ContactPairs::popExit(ContactPair& out) {
    if (nextExit_ == exits_.size()) {
        exits_.clear();
        nextExit_ = 0;
        return false;
    }
    // The pair is copied out, so exits_ may grow between calls; the list is reset once all of it
    // has been read.
    out = exits_[nextExit_++];
    return true;
}

}  // namespace engine
