#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Playable.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// A timeline of steps: tweens, nested sequences, intervals and callbacks.
//
// Build it whole, then let the TweenManager play it (it starts on the manager's next
// update). append() starts after everything before it; join() starts with the previous
// step, so the step after a joined pair starts when the longer one has ended; insert()
// puts a step at a fixed time. One update may pass many steps: each passed step lands on
// its end value and each passed callback runs, in timeline order, before later steps move.
// Going through a yoyo loop backwards runs the callbacks again, in reverse order.
class Sequence : public Playable {
  public:
    using Callback = std::function<void()>;

    Sequence() = default;
    ~Sequence() override;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // A nested sequence's length is taken when it is added: build it whole first.
    Sequence& append(PlayablePtr step);
    Sequence& join(PlayablePtr step);
    Sequence& insert(float atTime, PlayablePtr step);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Callback fn);
    Sequence& insertCallback(float atTime, Callback fn);

    // n plays in all (1 = once); -1 plays forever.
    Sequence& setLoops(int n, LoopType type = LoopType::Restart);
    // Multiplies the delta this sequence gets (hard mode plays some at 1.2 times). A nested
    // sequence runs on its holder's clock; its own scale is not used.
    Sequence& setTimeScale(float scale);
    // Runs once when the last loop ends (never for a killed sequence).
    Sequence& onComplete(Callback fn);
    // The sequence is killed when this lifetime expires.
    Sequence& setLink(std::weak_ptr<void> life);
    // With false the manager keeps the sequence after it completes, so it can restart.
    Sequence& setAutoKill(bool autoKill);

    // From inside one of its own callbacks the current update still runs to its end.
    void pause() { paused_ = true; }
    // Resumes a paused sequence (a completed one stays complete).
    void play() { paused_ = false; }
    // Back to the start values of every step that has started, then plays from time 0.
    void restart();
    // Jumps to the end: every remaining callback runs in order, every step lands on its
    // end value, then onComplete. An endless loop finishes its current cycle.
    void complete();
    // No callback of this sequence ever runs again.
    void kill();

    bool isPlaying() const { return !paused_ && !complete_ && !killed_; }
    bool isComplete() const { return complete_; }
    bool isActive() const { return !killed_; }
    bool isPaused() const { return paused_; }
    bool isNested() const { return nested_; }
    bool autoKill() const { return autoKill_; }
    bool isLinkedTo(const std::weak_ptr<void>& life) const;

    float timeScale() const { return timeScale_; }
    int loops() const { return loops_; }
    // One cycle.
    float duration() const { return static_cast<float>(cycleLength_); }
    // All loops (infinite for endless loops).
    double totalDuration() const;
    // Played time over all loops.
    float elapsed() const { return static_cast<float>(pos_); }
    int completedLoops() const;

    // Advances by dt times the sequence's time scale. The manager calls this; a sequence
    // held by another one is driven by its holder instead.
    void update(float dt);

    double stepDuration() const override { return totalDuration(); }

  private:
    friend class TweenManager;

    enum class Side : uint8_t { Before, Inside, After };
    enum class Pending : uint8_t { None, Restart, Complete };
    struct Step {
        double start = 0;
        double length = 0;
        PlayablePtr item;  // null for a callback
        Callback callback;
        Side side = Side::Before;
    };

    void seek(double t, bool forward, bool fire) override;
    void adopt() override { nested_ = true; }
    void cancel() override { kill(); }

    void tick(float dt);
    double buildEnd() const;
    void addStep(Step step);
    void placeStep(Step step);
    void run(double target, bool forward, bool fire);
    void seekTotal(double target, bool forward, bool fire);
    void seekZeroLength(bool forward, bool fire);
    void crossForward();
    void crossBackward();
    void skipCycles(int64_t remaining);
    void moveCycleTo(double t, bool forward, bool fire);
    void forwardPass(double t, bool fire);
    void backwardPass(double t, bool fire);
    void finish(bool fire);
    void release();

    int64_t cycleOf(double total) const;
    bool cycleRunsForward(int64_t cycle) const;

    std::vector<Step> steps_;  // by start time, ties in the order added
    std::vector<Step> late_;   // added while playing; merged afterwards
    double cycleLength_ = 0;   // what plays (steps added while playing join afterwards)
    double buildEnd_ = 0;      // where the next append goes
    double lastStart_ = 0;     // where the next join goes
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float timeScale_ = 1.0f;

    double pos_ = 0;     // played time over all loops
    int64_t cycle_ = 0;  // current cycle (zero-length sequences: cycles played)
    size_t head_ = 0;    // steps before this one are all passed

    Callback onComplete_;
    std::weak_ptr<void> link_;
    bool linked_ = false;
    bool autoKill_ = true;
    bool paused_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool busy_ = false;
    Pending pending_ = Pending::None;
};

}  // namespace engine::tween
