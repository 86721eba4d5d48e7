#include "battle/FlashLimiter.h"

namespace {
constexpr double ROUNDING = 1e-6;
}  // namespace

bool FlashLimiter::request(double now, int flashes, double spacing) {
    forget(now);
    if (!starts_.empty() && now - starts_.back() < MERGE_SECONDS - ROUNDING) return true;
    if (static_cast<int>(starts_.size()) + flashes > MAX_PER_SECOND) return false;
    for (int i = 0; i < flashes; ++i) starts_.push_back(now + i * spacing);
    return true;
}

int FlashLimiter::countIn(double now) const {
    int n = 0;
    for (double s : starts_) {
        if (s > now - WINDOW + ROUNDING && s <= now) ++n;
    }
    return n;
}

// A start exactly a second ago has left the window; rounding is given to the edges (here and for
// the merge), so flashes exactly a second or a merge apart are judged the same every time.
void FlashLimiter::forget(double now) {
    while (!starts_.empty() && starts_.front() <= now - WINDOW + ROUNDING) starts_.pop_front();
}
