#pragma once

#include <memory>

namespace engine::tween {

class Sequence;

// Anything a sequence can hold as a step: a tween or another sequence.
class Playable : public std::enable_shared_from_this<Playable> {
  public:
    virtual ~Playable() = default;

    // Length as a step (seconds; infinite for endless loops).
    virtual double stepDuration() const = 0;

  protected:
    friend class Sequence;

    // Moves to local time t in [0, stepDuration()]. forward tells which way the holder is
    // playing (it decides zero-length steps); fire says whether callbacks passed run.
    virtual void seek(double t, bool forward, bool fire) = 0;
    // Called once when a sequence takes this as a step.
    virtual void adopt() {}
    // The holder was killed.
    virtual void cancel() {}
};

using PlayablePtr = std::shared_ptr<Playable>;

}  // namespace engine::tween
