#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"

namespace engine::tween {

// Plays every sequence once per frame, in creation order, on the frame's scaled delta.
// A sequence starts on the first update after it was made (one made inside a callback
// waits for the next update) and is dropped when it completes, unless auto-kill is off.
class TweenManager {
  public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    SequencePtr sequence();
    void update(float dt);
    void killAll();
    // Kills every sequence linked to this lifetime.
    void killTarget(const std::weak_ptr<void>& life);
    // Sequences made and not yet killed or finished.
    size_t activeCount() const;

  private:
    static bool finished(const SequencePtr& s);

    std::vector<SequencePtr> active_;
    std::vector<SequencePtr> pending_;
    bool updating_ = false;
};

}  // namespace engine::tween
