#pragma once

namespace engine {

// Count-up timer fed with scaled frame time. Callers may set cnt or max directly.
class CountTimer {
  public:
    float cnt = 0.0f;
    float max = 0.0f;

    CountTimer() = default;
    explicit CountTimer(float limit) : max(limit) {}

    void update(float dt) { cnt += dt; }
    bool isTimeout() const { return cnt >= max; }
    void reset() { cnt = 0.0f; }
};

}  // namespace engine
