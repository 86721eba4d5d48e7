#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderId.h"

namespace engine {

// Two colliders that overlap. `a` has the lower slot index; the owners' data is copied when
// the overlap starts so an exit can still be reported after a collider is gone.
struct ContactPair {
    ColliderId a, b;
    uint64_t dataA = 0, dataB = 0;
    int touching = 0;  // touching piece pairs: a fan polygon touches with several pieces
};

// The overlap set of a ContactWorld, fed by the physics' begin/end events. Overlaps run in slot
// order so that every replay reports them in the same order; finished overlaps queue up as
// exits, each reported once. A step costs what changed, not the number of overlaps: parted
// pairs are remembered as they part, a collider's pairs are found by index from either side,
// and the stay list is rebuilt only when the set changed. Everything lives in sorted flat
// lists that keep their storage, so a battle's steady state allocates nothing.
class ContactPairs {
  public:
    void begin(ColliderId a, uint64_t dataA, ColliderId b, uint64_t dataB);
    void end(ColliderId a, ColliderId b);
    // Ends every overlap of `id` at once (removed or disabled), whatever the physics says later.
    void endAllOf(ColliderId id);
    // Queues the overlaps whose last touching pieces parted in the physics step.
    void endParted();
    const std::vector<ContactPair>& snapshotStays();
    bool popExit(ContactPair& out);
    bool contains(ColliderId a, ColliderId b) const;
    size_t overlapCount() const { return active_.size(); }
    // Counts endAllOf calls: while it stays put, every snapshot pair is still active.
    uint64_t forcedEnds() const { return forcedEnds_; }

  private:
    struct Active {
        uint64_t key;
        ContactPair pair;
    };

    static uint64_t key(ColliderId a, ColliderId b);
    static uint64_t reversed(uint64_t key) { return key << 32 | key >> 32; }
    std::vector<Active>::iterator find(uint64_t key);
    std::vector<Active>::const_iterator find(uint64_t key) const;
    // Queues the exits of these pairs in key order and forgets them.
    void finish(std::vector<uint64_t>& keys);

    std::vector<Active> active_;  // by key
    std::vector<uint64_t> byB_;   // the active keys with b's index first, sorted
    std::vector<uint64_t> parted_;
    std::vector<uint64_t> ending_;  // scratch for endAllOf and endParted
    std::vector<ContactPair> exits_;
    size_t nextExit_ = 0;
    std::vector<ContactPair> stays_;
    bool staysCurrent_ = false;
    uint64_t forcedEnds_ = 0;
};

}  // namespace engine
