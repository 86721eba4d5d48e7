#pragma once

#include <deque>

// The battle's budget of bright flashes, shared by every effect that flashes (the lightning,
// the hit flashes, a boss's fall), and the player's "reduce flashing" choice. A flash that starts
// while the last counted one is still showing merges into it and costs nothing; otherwise it costs
// one place in a sliding second, which holds MAX_PER_SECOND; with no place left it is skipped.
// Times are real seconds, so a fast-forward cannot strobe faster.
class FlashLimiter {
  public:
    static constexpr int MAX_PER_SECOND = 3;
    static constexpr double WINDOW = 1.0;
    // A flash starting this soon after the last counted one is seen as the same flash.
    static constexpr double MERGE_SECONDS = 0.1;
    // The share of full brightness a flash keeps while reduced.
    static constexpr float REDUCED_CONTRAST = 0.5f;

    explicit FlashLimiter(bool reduced = false) : reduced_(reduced) {}

    bool reduced() const { return reduced_; }
    void setReduced(bool on) { reduced_ = on; }
    // How bright a flash may be, 0..1.
    float contrast() const { return reduced_ ? REDUCED_CONTRAST : 1.0f; }

    // Asks to show a flash of `flashes` strikes, the first at `now` and each next `spacing`
    // seconds later; true: show it (merged or counted), false: skip it. Times must not run
    // backwards.
    bool request(double now, int flashes = 1, double spacing = 0);
    // Counted flash starts in the second up to `now`: (now - WINDOW, now].
    int countIn(double now) const;

  private:
    void forget(double now);

    std::deque<double> starts_;
    bool reduced_;
};
