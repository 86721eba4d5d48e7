/*
 * Shifts the held time through a seconds count, which carries between fields.
 */
#include "engine/device/FixedClock.h"

namespace engine {

void FixedClock::advance(std::int64_t seconds) {
    time_ = LocalTime::fromSeconds(time_.toSeconds() + seconds);
}

}  // namespace engine
