/*
 * Plays a timeline of steps by moving a position over all loops. tick() or a holder's seek() calls
 * run(), which lets seekTotal() split the move into cycles, and the forward and backward passes
 * bring each step to the local time. While busy_ is set, added steps wait in late_ and restart or
 * complete requests wait in pending_, so callbacks can't disturb the pass that called them. run()
 * applies both afterwards.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::tween {

namespace {

// Float frame deltas drift by about this much over a long sequence; a step within it of
// its end counts as ended, so 50 frames of 0.02 s finish a 1 s step.
constexpr double EPS = 1e-5;
// An endless loop of tiny cycles must not stall a frame: beyond this many cycles in one
// update the rest are skipped.
constexpr int64_t MAX_CYCLES_PER_SEEK = 1000;
constexpr double INF = std::numeric_limits<double>::infinity();

// Negative, infinite and NaN times count as 0.
double seconds(float s) {
    return std::isfinite(s) && s > 0 ? s : 0.0;
}

}  // namespace

Sequence::~Sequence() = default;

// A null step or the sequence itself is ignored; holding itself would be an ownership cycle. The
// start is the latest end so far: after a 1 s step joined by a 3 s one, the next append starts at
// 3.
Sequence& Sequence::append(PlayablePtr step) {
    if (!step || step.get() == this) return *this;
    step->adopt();
    double length = step->stepDuration();
    addStep({buildEnd(), length, std::move(step), {}});
    return *this;
}

// Every added step, callback or interval moves lastStart_, so a join after insert at 3 s also
// starts at 3 s.
Sequence& Sequence::join(PlayablePtr step) {
    if (!step || step.get() == this) return *this;
    step->adopt();
    double length = step->stepDuration();
    addStep({lastStart_, length, std::move(step), {}});
    return *this;
}

Sequence& Sequence::insert(float atTime, PlayablePtr step) {
    if (!step || step.get() == this) return *this;
    step->adopt();
    double length = step->stepDuration();
    addStep({seconds(atTime), length, std::move(step), {}});
    return *this;
}

// No step is stored; the gap exists just as a later build end.
Sequence& Sequence::appendInterval(float s) {
    lastStart_ = buildEnd();
    buildEnd_ = lastStart_ + seconds(s);
    if (!busy_) cycleLength_ = buildEnd_;
    return *this;
}

Sequence& Sequence::appendCallback(Callback fn) {
    addStep({buildEnd(), 0.0, nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::insertCallback(float atTime, Callback fn) {
    addStep({seconds(atTime), 0.0, nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::setLoops(int n, LoopType type) {
    // 0 becomes one play and any negative count becomes endless.
    loops_ = n < 0 ? -1 : std::max(1, n);
    loopType_ = type;
    return *this;
}

Sequence& Sequence::setTimeScale(float scale) {
    // An unusable scale becomes 0, which holds the sequence still because tick() ignores a delta
    // of 0.
    timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
    return *this;
}

Sequence& Sequence::onComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Sequence& Sequence::setLink(std::weak_ptr<void> life) {
    link_ = std::move(life);
    // The flag is needed because a link that was never set also reports itself as expired.
    linked_ = true;
    return *this;
}

Sequence& Sequence::setAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

bool Sequence::isLinkedTo(const std::weak_ptr<void>& life) const {
    // Compares ownership, which still works after the lifetime has expired.
    return linked_ && !link_.owner_before(life) && !life.owner_before(link_);
}

double Sequence::totalDuration() const {
    return loops_ < 0 ? INF : cycleLength_ * loops_;
}

int Sequence::completedLoops() const {
    if (cycleLength_ <= EPS) return static_cast<int>(cycle_);
    if (complete_) return loops_;
    return static_cast<int>(std::floor((pos_ + EPS) / cycleLength_));
}

void Sequence::update(float dt) {
    auto keep = weak_from_this().lock();  // a callback may drop the last outside owner
    tick(dt);
}

void Sequence::restart() {
    if (killed_) return;
    if (busy_) {
        pending_ = Pending::Restart;
        return;
    }
    // Rewinds silently: callbacks don't run while steps go back to their start.
    busy_ = true;
    moveCycleTo(0.0, false, false);
    busy_ = false;
    cycle_ = 0;
    pos_ = 0;
    complete_ = false;
    paused_ = false;
}

void Sequence::complete() {
    if (killed_ || complete_) return;
    if (busy_) {
        pending_ = Pending::Complete;
        return;
    }
    if (loops_ >= 0) {
        run(totalDuration(), true, true);
        return;
    }
    if (std::isfinite(cycleLength_) && cycleLength_ > EPS) {
        // With 2 s cycles and 4.5 s played, this runs to 6 s. The total is infinite, so
        // seekTotal() doesn't finish the sequence and the call below has to.
        run(static_cast<double>(cycleOf(pos_) + 1) * cycleLength_, true, true);
    }
    if (!killed_ && !complete_) finish(true);
}

// Passes the kill on to every held step, waiting ones included.
void Sequence::kill() {
    if (killed_) return;
    killed_ = true;
    for (Step& s : steps_) {
        if (s.item) s.item->cancel();
    }
    for (Step& s : late_) {
        if (s.item) s.item->cancel();
    }
    // During a pass the steps and the running callback are still in use, so run() releases them
    // once the pass has ended.
    if (!busy_) release();
}

void Sequence::release() {
    // Callbacks often capture their own sequence; dropping them breaks the cycle.
    steps_.clear();
    late_.clear();
    onComplete_ = nullptr;
}

double Sequence::buildEnd() const {
    return buildEnd_;
}

// The build positions move at once, so chained appends inside a callback line up, but cycleLength_
// must stay fixed until the pass is over.
void Sequence::addStep(Step step) {
    lastStart_ = step.start;
    buildEnd_ = std::max(buildEnd_, step.start + step.length);
    if (busy_) {
        late_.push_back(std::move(step));
        return;
    }
    cycleLength_ = buildEnd_;
    placeStep(std::move(step));
}

void Sequence::placeStep(Step step) {
    // upper_bound puts a step after those with the same start, which keeps ties in the order
    // added.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                               [](double t, const Step& s) { return t < s.start; });
    // A step placed in the passed range would be skipped for good unless head_ moves back to it.
    head_ = std::min(head_, static_cast<size_t>(at - steps_.begin()));
    steps_.insert(at, std::move(step));
}

void Sequence::tick(float dt) {
    if (killed_ || paused_ || complete_ || nested_ || busy_) return;
    if (linked_ && link_.expired()) {
        kill();
        return;
    }
    double d = static_cast<double>(dt) * timeScale_;
    // Also stops negative and NaN deltas, so a tick can't move time backwards.
    if (!(d > 0)) return;
    double total = totalDuration();
    double target = pos_ + d;
    if (target >= total - EPS) target = total;
    run(target, true, true);
}

void Sequence::seek(double t, bool forward, bool fire) {
    // After this kill, run() returns at once.
    if (linked_ && link_.expired()) kill();
    run(t, forward, fire);
}

void Sequence::run(double target, bool forward, bool fire) {
    if (killed_ || busy_) return;
    busy_ = true;
    seekTotal(target, forward, fire);
    busy_ = false;
    // A kill during the pass also drops any waiting restart or complete.
    if (killed_) {
        release();
        return;
    }
    for (Step& s : late_) placeStep(std::move(s));
    late_.clear();
    cycleLength_ = buildEnd_;
    // Cleared before acting, since complete() can enter run() again. If both were requested, the
    // later request stands.
    Pending p = std::exchange(pending_, Pending::None);
    if (p == Pending::Restart) restart();
    if (p == Pending::Complete) complete();
}

void Sequence::seekTotal(double target, bool forward, bool fire) {
    if (cycleLength_ <= EPS) {
        seekZeroLength(forward, fire);
        return;
    }
    double total = totalDuration();
    target = std::clamp(target, 0.0, total);
    // On a standstill the caller's direction decides, which matters for steps without length.
    bool ahead = target > pos_ || (target == pos_ && forward);
    int64_t k = cycleOf(target);
    // Finishes each cycle on the way, so its remaining steps and callbacks are passed in order.
    while (cycle_ < k) {
        bool fwd = cycleRunsForward(cycle_);
        moveCycleTo(fwd ? cycleLength_ : 0.0, fwd, fire);
        if (killed_) return;
        crossForward();
        skipCycles(k - cycle_);
    }
    while (cycle_ > k) {
        bool fwd = cycleRunsForward(cycle_);
        moveCycleTo(fwd ? 0.0 : cycleLength_, !fwd, fire);
        if (killed_) return;
        crossBackward();
        skipCycles(k - cycle_);
    }
    double local = std::clamp(target - static_cast<double>(k) * cycleLength_, 0.0, cycleLength_);
    bool fwd = cycleRunsForward(k);
    // Odd yoyo cycles are mirrored: with 2 s cycles, a target of 2.5 s is local time 1.5, moving
    // backward. Rewinding through such a cycle moves its local time forward again.
    moveCycleTo(fwd ? local : cycleLength_ - local, fwd == ahead, fire);
    if (killed_) return;
    pos_ = target;
    if (ahead && std::isfinite(total) && target >= total - EPS) {
        // Seeking to the end again must not run onComplete a second time; moving back clears the
        // flag.
        if (!complete_) finish(fire);
    } else if (!ahead) {
        complete_ = false;
    }
}

void Sequence::seekZeroLength(bool forward, bool fire) {
    if (!forward) {
        moveCycleTo(0.0, false, false);
        cycle_ = 0;
        complete_ = false;
        return;
    }
    if (complete_) return;
    // Every loop of a sequence without length plays at once (an endless one: once per update).
    int64_t n = loops_ < 0 ? 1 : loops_ - cycle_;
    for (int64_t i = 0; i < n; ++i) {
        // The silent rewind marks the steps as not yet passed, so the forward move can play them
        // again.
        moveCycleTo(0.0, false, false);
        moveCycleTo(0.0, true, fire);
        if (killed_) return;
        ++cycle_;
    }
    if (loops_ >= 0) finish(fire);
}

void Sequence::crossForward() {
    // A restarting loop puts every step back on its start value before the next cycle.
    if (loopType_ == LoopType::Restart) moveCycleTo(0.0, false, false);
    ++cycle_;
}

void Sequence::crossBackward() {
    // Puts every step at its end without callbacks, so the previous cycle can be rewound from
    // there.
    if (loopType_ == LoopType::Restart) moveCycleTo(cycleLength_, true, false);
    --cycle_;
}

void Sequence::skipCycles(int64_t remaining) {
    // At a cycle boundary every cycle of the same direction looks the same, so whole
    // pairs of cycles can be dropped.
    int64_t n = remaining < 0 ? -remaining : remaining;
    if (n <= MAX_CYCLES_PER_SEEK) return;
    int64_t skip = n - MAX_CYCLES_PER_SEEK;
    // An even skip keeps the yoyo direction: with 1503 cycles left, 502 are skipped and 1001
    // remain.
    skip -= skip % 2;
    cycle_ += remaining < 0 ? -skip : skip;
}

void Sequence::moveCycleTo(double t, bool forward, bool fire) {
    if (forward) {
        forwardPass(t, fire);
    } else {
        backwardPass(t, fire);
    }
}

// Steps already passed are left alone, so they don't overwrite later ones. A callback has no
// length and counts as passed as soon as its start is reached.
void Sequence::forwardPass(double t, bool fire) {
    for (size_t i = head_; i < steps_.size(); ++i) {
        Step& s = steps_[i];
        if (s.side == Side::After) {
            if (i == head_) ++head_;
            continue;
        }
        if (t < s.start - EPS) break;  // later steps start later still
        bool done = t >= s.start + s.length - EPS;
        s.side = done ? Side::After : Side::Inside;
        if (s.item) {
            s.item->seek(done ? s.length : t - s.start, true, fire);
        } else if (fire && s.callback) {
            s.callback();
        }
        // A callback or nested step may have killed the sequence.
        if (killed_) return;
    }
}

void Sequence::backwardPass(double t, bool fire) {
    // Later steps are undone first, so where steps overlap on one target the earliest one writes
    // last.
    for (size_t i = steps_.size(); i-- > 0;) {
        Step& s = steps_[i];
        if (s.side == Side::Before) continue;
        bool toStart = t <= s.start + EPS;
        // The target time is still past this step's end, so it stays passed.
        if (!toStart && t >= s.start + s.length - EPS) continue;
        s.side = toStart ? Side::Before : Side::Inside;
        if (s.item) {
            s.item->seek(toStart ? 0.0 : t - s.start, false, fire);
        } else if (fire && s.callback) {
            s.callback();
        }
        if (killed_) return;
    }
    // Passed steps may now be waiting again, so the next forward pass must look from the
    // beginning.
    head_ = 0;
}

void Sequence::finish(bool fire) {
    // Set before the callback, so the callback sees a complete sequence and a restart it requests
    // clears the flag afterwards.
    complete_ = true;
    if (fire && onComplete_) onComplete_();
}

int64_t Sequence::cycleOf(double total) const {
    if (total <= EPS || !std::isfinite(cycleLength_)) return 0;
    // A time exactly on a cycle boundary still belongs to the cycle that just ended.
    double k = std::ceil((total - EPS) / cycleLength_) - 1.0;
    if (loops_ > 0) k = std::min(k, static_cast<double>(loops_ - 1));
    // The upper bound keeps the conversion to an integer in range.
    k = std::clamp(k, 0.0, 1e15);
    return static_cast<int64_t>(k);
}

bool Sequence::cycleRunsForward(int64_t cycle) const {
    return loopType_ == LoopType::Restart || cycle % 2 == 0;
}

}  // namespace engine::tween
