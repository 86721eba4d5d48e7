#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
class Trace;
}  // namespace engine

// A run's trace as JSON lines (docs/sim.md), in the window as headless: the engine's trace
// service, a line for every scene started or asked for, and every log line.
class RunTrace {
  public:
    // Writes to the file, to stdout for "-", nowhere for ""; null with the reason when it cannot.
    static std::unique_ptr<RunTrace> open(const std::string& target, std::string& error);
    ~RunTrace();
    RunTrace(const RunTrace&) = delete;
    RunTrace& operator=(const RunTrace&) = delete;

    bool toStdout() const { return out_ == stdout; }
    // onScene is told each scene that starts, after its line.
    void install(engine::Engine& engine,
                 std::function<void(const std::string& scene)> onScene = nullptr);
    // The last line; nothing is written after it (the teardown is no part of the run).
    void end(const std::string& reason, uint64_t frames, double seconds);

  private:
    RunTrace(FILE* out, bool own) : out_(out), own_(own) {}
    void write(const std::string& line);

    FILE* out_;
    bool own_;
    engine::Engine* engine_ = nullptr;
    std::shared_ptr<engine::Trace> trace_;
    int logSink_ = 0;
};
