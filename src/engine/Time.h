#pragma once

#include <cstdint>

namespace engine {

// The frame clock: one global time scale (1 play, 25 fast-forward, 0 paused); the real
// frame delta is clamped before scaling so a stall does not become a leap.
class Time {
  public:
    static constexpr float MAX_DELTA = 1.0f / 3.0f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Scaled seconds since start.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Unclamped real seconds since start (what the fading loader runs on).
    double realtimeSinceStartup() const { return realtime_; }
    uint64_t frameCount() const { return frameCount_; }

    void advance(float realDt) {
        if (realDt < 0) realDt = 0;
        realtime_ += realDt;
        unscaledDeltaTime_ = realDt > MAX_DELTA ? MAX_DELTA : realDt;
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        unscaledTime_ += unscaledDeltaTime_;
        time_ += deltaTime_;
        ++frameCount_;
    }

  private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, realtime_ = 0;
    uint64_t frameCount_ = 0;
};

}  // namespace engine
