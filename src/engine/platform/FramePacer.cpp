#include "engine/platform/FramePacer.h"

namespace engine {

double FramePacer::sleepFor(double elapsed) const {
    const double frame = 1.0 / TARGET_FPS;
    // A vsync present that came back in under half a frame did not wait for anything.
    if (vsync_ && elapsed >= frame * 0.5) return 0.0;
    return elapsed < frame ? frame - elapsed : 0.0;
}

}  // namespace engine
