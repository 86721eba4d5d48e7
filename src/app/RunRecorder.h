#pragma once

#include <filesystem>
#include <memory>

#include "app/ReplayFile.h"
#include "app/RunClock.h"

class GameRuntime;
namespace engine {
class Clock;
}

// `brellith --record FILE`: writes what the run needs to be played again headless. Made
// before the first frame; it takes the save store as it is then, and every frame's input as
// the game reads it (mouse, touch, keys, any device), keeping the frames where it changed.
// The runtime must step fixed frames of FRAME and run on the clock recordingClock() gives.
class RunRecorder {
  public:
    static constexpr float FRAME = 1.0f / 60.0f;

    // A fixed clock at the device's time now, moved on by the frames.
    static std::unique_ptr<engine::Clock> recordingClock();

    RunRecorder(GameRuntime& rt, std::filesystem::path file, ReplayFile::Start start,
                uint32_t seed);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;
    // Writes the recording so far (on going to the background: the app may be killed there);
    // false and a log line when it cannot.
    bool save();
    // The app went to the background or came back, between two frames.
    void noteBackground(bool resumed);
    // The run is over: the last frame counted, the file written.
    bool finish();
    const RunClock& clock() const { return clock_; }

  private:
    void onFrame(const engine::InputFrame& now);

    GameRuntime& rt_;
    std::filesystem::path file_;
    ReplayFile replay_;
    RunClock clock_;
    bool started_ = false, finished_ = false;
    engine::InputFrame last_;
};
