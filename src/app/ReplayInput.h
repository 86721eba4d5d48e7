#pragma once

#include <cstddef>
#include <vector>

#include "app/ReplayFile.h"

namespace engine {
class Input;
}

// Plays a recording's input back, frame by frame, in place of the devices: each frame the
// game reads exactly what it read when the run was played.
class ReplayInput {
  public:
    ReplayInput(engine::Input& input, std::vector<ReplayFile::Entry> entries);
    ~ReplayInput();
    ReplayInput(const ReplayInput&) = delete;
    ReplayInput& operator=(const ReplayInput&) = delete;

  private:
    engine::InputFrame next();

    engine::Input& input_;
    std::vector<ReplayFile::Entry> entries_;
    size_t next_ = 0;
    uint64_t frame_ = 0;
    engine::InputFrame last_;
};
