/*
 * Owns the running sequences in two lists: new ones wait in pending_ and join active_ at the start
 * of the next update. While updating_ is set, active_ is neither grown nor shrunk, so callbacks
 * may create or kill sequences in the middle of the loop. Killed entries stay listed until a sweep
 * removes them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine::tween {

TweenManager::~TweenManager() {
    killAll();
}

SequencePtr TweenManager::sequence() {
    auto s = std::make_shared<Sequence>();
    pending_.push_back(s);
    return s;
}

void TweenManager::update(float dt) {
    // A callback that calls update again returns here; otherwise the sequences would advance twice
    // in one frame and the list would change under the outer loop.
    if (updating_) return;
    updating_ = true;
    active_.insert(active_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // Only pending_ can grow while sequences play, so indices stay valid.
    for (size_t i = 0; i < active_.size(); ++i) active_[i]->tick(dt);
    updating_ = false;
    std::erase_if(active_, [](const SequencePtr& s) {
        // A completed sequence with auto-kill off stays in the list and goes on being ticked. A
        // nested one is dropped here, so this list no longer ticks it.
        if (s->isComplete() && s->autoKill()) s->kill();
        return !s->isActive() || s->isNested();
    });
}

void TweenManager::killAll() {
    // Killing may run destructors that make new sequences; work on a copy.
    auto all = active_;
    all.insert(all.end(), pending_.begin(), pending_.end());
    for (auto& s : all) s->kill();
    // Inside an update the list must keep its indices, so killed sequences are left for the sweep
    // that ends the update. Sequences created by the kills are not in the copy and survive.
    if (!updating_) {
        std::erase_if(active_, [](const SequencePtr& s) { return !s->isActive(); });
        std::erase_if(pending_, [](const SequencePtr& s) { return !s->isActive(); });
    }
}

void TweenManager::killTarget(const std::weak_ptr<void>& life) {
    for (auto* list : {&active_, &pending_}) {
        // Indexing and rereading the size copes with a kill that adds to pending_ and moves its
        // storage.
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i]->isLinkedTo(life)) (*list)[i]->kill();
        }
    }
}

bool TweenManager::finished(const SequencePtr& s) {
    // Uses the same conditions as the sweep in update, so the count is already right between a
    // sequence's end and its removal.
    return !s->isActive() || s->isNested() || (s->isComplete() && s->autoKill());
}

size_t TweenManager::activeCount() const {
    auto live = [](const SequencePtr& s) { return !finished(s); };
    return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), live) +
                               std::count_if(pending_.begin(), pending_.end(), live));
}

}  // namespace engine::tween
