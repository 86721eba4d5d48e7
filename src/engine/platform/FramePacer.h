#pragma once

namespace engine {

// Steady frames: with vsync the present waits for the display; without it (or when the
// display does not wait, as under Xvfb) we sleep off the rest of a 60 fps frame.
class FramePacer {
  public:
    static constexpr double TARGET_FPS = 60.0;

    explicit FramePacer(bool vsync) : vsync_(vsync) {}

    // Seconds to sleep after a frame that took `elapsed` seconds in all.
    double sleepFor(double elapsed) const;
    bool vsync() const { return vsync_; }

  private:
    bool vsync_;
};

}  // namespace engine
