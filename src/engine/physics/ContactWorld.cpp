/*
 * Turns changes to colliders into touching piece pairs, and the difference between two steps'
 * pairs into sink calls. Setters write to a slot and mark it; step applies the marks, sweeps the
 * piece boxes, confirms candidates with Box2D and merges the sorted result with the previous one,
 * feeding begins and ends to pairs_, from which dispatch reports. A removed slot is freed only in
 * the next step, after its keys have left touching_, so a new collider cannot inherit the old
 * one's contacts.
 */
#include "engine/physics/ContactWorld.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/device/Log.h"

namespace engine {

namespace {

// Boxes are grown by this much before the sweep. Box2D counts pieces closer than ten epsilons
// as touching; any margin above that finds every such pair, and this one is Box2D's own.
constexpr float BOX_MARGIN = b2_aabbExtension;
// A piece's index lives in 8 bits of a key and a slot's in 24.
constexpr size_t MAX_PIECES = 256;
constexpr uint32_t MAX_SLOTS = 1u << 24;

// Two touching pieces, the lower slot first: sorting the keys sorts by slot pair.
uint64_t pieceKey(uint32_t slotA, uint32_t pieceA, uint32_t slotB, uint32_t pieceB) {
    // Both halves swap together, so a pair gives the same key whichever box the sweep met first.
    // Slot 5 piece 1 with slot 3 piece 2 becomes 3, 2, 5, 1 from the top bits down.
    if (slotB < slotA) {
        std::swap(slotA, slotB);
        std::swap(pieceA, pieceB);
    }
    return uint64_t{slotA} << 40 | uint64_t{pieceA} << 32 | uint64_t{slotB} << 8 | pieceB;
}

uint32_t slotAOf(uint64_t key) {
    return static_cast<uint32_t>(key >> 40);
}

// The cast keeps bits 8 to 39, which still include piece A in the top 8; the mask removes it and
// leaves the 24 bits of slot B.
uint32_t slotBOf(uint64_t key) {
    return static_cast<uint32_t>(key >> 8) & (MAX_SLOTS - 1);
}

}  // namespace

ContactWorld::Slot* ContactWorld::slotOf(ColliderId id) {
    return const_cast<Slot*>(std::as_const(*this).slotOf(id));
}

// The generation check rejects an id kept from an earlier user of the slot. The pointer goes stale
// when addCollider grows slots_, so don't hold it across a callback.
const ContactWorld::Slot* ContactWorld::slotOf(ColliderId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

// A shape without area still gets a slot and a working id; only a full table returns a default id
// and stores nothing. Slots removed since the last step are not in freeSlots_ yet, so they still
// count towards MAX_SLOTS.
ColliderId ContactWorld::addCollider(const ColliderShape& shape, uint64_t userData,
                                     CollisionFilter filter) {
    if (ColliderGeometry(shape, {1, 1}).empty()) {
        Log::line("ContactWorld: collider shape without area (data " + std::to_string(userData) +
                  ") will never touch anything");
    }
    uint32_t index;
    if (freeSlots_.empty() && slots_.size() >= MAX_SLOTS) {
        Log::line("ContactWorld: too many colliders; this one will never touch anything");
        return {};
    }
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.live = true;
    slot.shape = shape;
    slot.filter = filter;
    slot.userData = userData;
    ++liveCount_;
    return idOf(index);
}

void ContactWorld::removeCollider(ColliderId id) {
    Slot* slot = slotOf(id);
    if (!slot) return;
    // Clearing live makes the id stale at once, so a second removal returns early and the index
    // enters removed_ once. The generation stays until releaseSlot.
    slot->live = false;
    --liveCount_;
    pairs_.endAllOf(id);
    removed_.push_back(id.index);
}

void ContactWorld::setPose(ColliderId id, Vec2 worldPos, float angleDeg) {
    Slot* slot = slotOf(id);
    if (!slot) return;
    if (!std::isfinite(worldPos.x) || !std::isfinite(worldPos.y) || !std::isfinite(angleDeg)) {
        Log::line("ContactWorld: ignoring a pose that is not a number");
        return;
    }
    if (slot->position == worldPos && slot->angleDeg == angleDeg) return;
    slot->position = worldPos;
    slot->angleDeg = angleDeg;
    slot->poseDirty = true;
}

void ContactWorld::setScale(ColliderId id, Vec2 scale) {
    Slot* slot = slotOf(id);
    if (!slot || slot->scale == scale) return;
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y)) {
        Log::line("ContactWorld: ignoring a scale that is not a number");
        return;
    }
    slot->scale = scale;
    slot->shapeDirty = true;
}

// Re-enabling does not clear contactsReset. Off and on again between two steps therefore still
// ends the old overlap and begins a new one; without the flag the pieces would be in both lists
// and no begin would follow the exit.
void ContactWorld::setEnabled(ColliderId id, bool enabled) {
    Slot* slot = slotOf(id);
    if (!slot || slot->enabled == enabled) return;
    slot->enabled = enabled;
    if (!enabled) {
        slot->contactsReset = true;
        pairs_.endAllOf(id);
    }
}

bool ContactWorld::isEnabled(ColliderId id) const {
    const Slot* slot = slotOf(id);
    return slot && slot->enabled;
}

void ContactWorld::step(float /*dt*/) {
    if (dispatching_) {
        Log::line("ContactWorld: step from inside a contact callback ignored");
        return;
    }
    applyChanges();
    collide();
    dispatch();
}

void ContactWorld::onBegin(uint32_t indexA, uint32_t indexB) {
    const Slot& a = slots_[indexA];
    const Slot& b = slots_[indexB];
    if (!a.live || !a.enabled || !b.live || !b.enabled) return;
    pairs_.begin(idOf(indexA), a.userData, idOf(indexB), b.userData);
}

void ContactWorld::onEnd(uint32_t indexA, uint32_t indexB) {
    pairs_.end(idOf(indexA), idOf(indexB));
}

// A removed or disabled collider's overlaps were already ended by the world; its touching
// pieces are forgotten without a word, so a re-enabled one begins afresh.
void ContactWorld::applyChanges() {
    // Keys go before the slot does: a key left in touching_ would later make onEnd build an id
    // from the new generation, or hide the begin of the slot's next collider.
    for (uint32_t index : removed_) {
        forgetTouching(index);
        releaseSlot(index);
    }
    removed_.clear();
    for (uint32_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].live) applyChange(index);
    }
}

// Brings geometry and transform up to date with the slot's marks. An unbuilt slot gets both
// regardless, since a new collider left at the default pose and scale has no dirty flag set.
void ContactWorld::applyChange(uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.built || slot.shapeDirty) {
        slot.geometry.rebuild(slot.shape, slot.scale);
        // Piece 256 would need a ninth bit and spill into the neighbouring key field, so the
        // geometry is replaced by one built from an empty shape at zero scale.
        if (slot.geometry.pieceCount() > MAX_PIECES) {
            Log::line("ContactWorld: a collider of more than 256 pieces will never touch anything");
            slot.geometry.rebuild({}, {0, 0});
        }
    }
    if (!slot.built || slot.poseDirty) {
        slot.transform.Set({slot.position.x, slot.position.y}, slot.angleDeg * DEG_TO_RAD);
    }
    if (slot.contactsReset) forgetTouching(index);
    slot.built = true;
    slot.poseDirty = slot.shapeDirty = slot.contactsReset = false;
}

// Scans the whole list, as the slot can be on either side of a key. erase_if keeps the order of
// what remains, which the merge in reportChanges relies on.
void ContactWorld::forgetTouching(uint32_t index) {
    std::erase_if(touching_,
                  [index](uint64_t k) { return slotAOf(k) == index || slotBOf(k) == index; });
}

void ContactWorld::releaseSlot(uint32_t index) {
    Slot& slot = slots_[index];
    // The new generation invalidates ids still held for this slot. At the 32-bit limit it wraps to
    // 1, skipping 0.
    const uint32_t generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot.live = false;
    slot.enabled = true;
    // With built false, the next collider's geometry is made anew, so the old shape and geometry
    // can stay here until then.
    slot.built = slot.poseDirty = slot.shapeDirty = slot.contactsReset = false;
    slot.scale = {1, 1};
    slot.position = {};
    slot.angleDeg = 0;
    slot.userData = 0;
    slot.filter = {};
    slot.generation = generation;
    freeSlots_.push_back(index);
}

// Every enabled piece's box goes into the sweep; a pair the sweep finds touches when Box2D's
// own overlap test says so, as a Box2D sensor contact would.
void ContactWorld::collide() {
    gatherBoxes();
    found_.clear();
    broadphase_.findPairs([this](const SweepAndPrune::Box& a, const SweepAndPrune::Box& b) {
        const Slot& sa = slots_[a.owner];
        const Slot& sb = slots_[b.owner];
        // The sweep runs in x order, so either slot may come first. Box2D gets the lower slot
        // first each time, keeping the test's argument order independent of which box lies further
        // left.
        const bool aFirst = a.owner < b.owner;
        const Slot& first = aFirst ? sa : sb;
        const Slot& second = aFirst ? sb : sa;
        const uint32_t pieceFirst = aFirst ? a.piece : b.piece;
        const uint32_t pieceSecond = aFirst ? b.piece : a.piece;
        if (b2TestOverlap(&first.geometry.piece(pieceFirst), 0, &second.geometry.piece(pieceSecond),
                          0, first.transform, second.transform)) {
            found_.push_back(pieceKey(a.owner, a.piece, b.owner, b.piece));
        }
    });
    // Both lists must be sorted for the merge. The swap after it makes this step's pairs the next
    // step's baseline and keeps the old buffer for reuse.
    std::sort(found_.begin(), found_.end());
    reportChanges();
    std::swap(touching_, found_);
}

void ContactWorld::gatherBoxes() {
    broadphase_.clear();
    for (uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        if (!slot.live || !slot.enabled || !slot.built) continue;
        for (size_t p = 0; p < slot.geometry.pieceCount(); ++p) {
            b2AABB box;
            slot.geometry.piece(p).ComputeAABB(&box, slot.transform, 0);
            broadphase_.add({box.lowerBound.x - BOX_MARGIN, box.lowerBound.y - BOX_MARGIN,
                             box.upperBound.x + BOX_MARGIN, box.upperBound.y + BOX_MARGIN, index,
                             static_cast<uint32_t>(p), slot.filter});
        }
    }
}

// Pieces that touch now and did not begin; pieces that touched and no longer do end.
void ContactWorld::reportChanges() {
    auto was = touching_.begin();
    auto now = found_.begin();
    while (was != touching_.end() || now != found_.end()) {
        if (now == found_.end() || (was != touching_.end() && *was < *now)) {
            onEnd(slotAOf(*was), slotBOf(*was));
            ++was;
        } else if (was == touching_.end() || *now < *was) {
            onBegin(slotAOf(*now), slotBOf(*now));
            ++now;
        } else {
            ++was;
            ++now;
        }
    }
}

// Reports exits, then stays, then the exits that stay callbacks caused by removing or disabling
// colliders.
void ContactWorld::dispatch() {
    dispatching_ = true;
    pairs_.endParted();
    dispatchExits();
    // Read after the first exits, so the snapshot already lacks pairs their callbacks ended. While
    // the count is unchanged, ended skips the lookup in pairs_.
    const uint64_t forcedEnds = pairs_.forcedEnds();
    auto ended = [&](const ContactPair& p) {
        return pairs_.forcedEnds() != forcedEnds && !pairs_.contains(p.a, p.b);
    };
    for (const ContactPair& p : pairs_.snapshotStays()) {
        if (!sink_) break;
        if (ended(p)) continue;
        sink_->contactStay(p.a, p.dataA, p.b, p.dataB);
        // Checked again because the first side's callback may have ended the pair; the second side
        // then gets its exit without a stay after it.
        if (ended(p)) continue;
        sink_->contactStay(p.b, p.dataB, p.a, p.dataA);
    }
    dispatchExits();
    dispatching_ = false;
}

// An exit goes to both sides even when one of them is already gone: it is the last word
// either side hears about the other.
void ContactWorld::dispatchExits() {
    // Each exit is copied out before the callbacks run, and the loop goes on until the queue is
    // empty, so exits queued by a callback are delivered too. Without a sink they are drained and
    // dropped.
    ContactPair p;
    while (pairs_.popExit(p)) {
        if (!sink_) continue;
        sink_->contactExit(p.a, p.dataA, p.b, p.dataB);
        sink_->contactExit(p.b, p.dataB, p.a, p.dataA);
    }
}

}  // namespace engine
