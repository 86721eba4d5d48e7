#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"

class GameRuntime;
class RunRecorder;
class RunTrace;

// What a game run writes as it goes: its trace (--trace) and its recording (--record, to be
// played again with `brellith sim --replay`).
class RunOutputs {
  public:
    // Null with one line on what is wrong when a file cannot be written.
    static std::unique_ptr<RunOutputs> open(const GameOptions& options, std::string& error);
    ~RunOutputs();
    RunOutputs(const RunOutputs&) = delete;
    RunOutputs& operator=(const RunOutputs&) = delete;

    bool recording() const { return !options_.record.empty(); }
    // Before the first frame, after the store is open and before the first scene starts.
    void attach(GameRuntime& rt, uint32_t seed);
    // Going to the background (not quitting): the recording so far is written.
    void suspend();
    // Back from the background.
    void resume();
    // The run is over: the trace's last line, the recording written.
    void finish();

  private:
    explicit RunOutputs(GameOptions options);

    GameOptions options_;
    std::unique_ptr<RunTrace> trace_;
    std::unique_ptr<RunRecorder> recorder_;
    GameRuntime* rt_ = nullptr;
};
