#pragma once

#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Playable.h"

namespace engine::tween {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// One animated property. Bound to a lifetime: once that expires the tween never touches
// its target again (its time still passes in the sequence). Start values are read the
// first time the step starts, never when the tween is built; loops and restarts replay
// those same values. A tween belongs to one sequence.
class Tween : public Playable {
  public:
    float duration() const { return duration_; }
    Ease ease() const { return ease_; }
    bool isRelative() const { return relative_; }
    // Whether the target may still be touched.
    bool isAlive() const { return !bound_ || !life_.expired(); }

    TweenPtr setEase(Ease e);
    // The end value becomes an offset added to the start value.
    TweenPtr setRelative(bool relative = true);

    double stepDuration() const override { return duration_; }

  protected:
    // bound: whether life matters (an empty life that is bound means a target already gone).
    Tween(std::weak_ptr<void> life, bool bound, float duration);

    // Reads the start values (the target is alive).
    virtual void capture() = 0;
    // Writes the value at eased progress e; atEnd means the exact end value.
    virtual void apply(float e, bool atEnd) = 0;

  private:
    void seek(double t, bool forward, bool fire) final;

    std::weak_ptr<void> life_;
    bool bound_;
    bool relative_ = false;
    bool captured_ = false;
    float duration_;
    Ease ease_ = DEFAULT_EASE;
};

}  // namespace engine::tween
