/*
 * Turns what happens in a run into text lines on a file, on stdout or nowhere. install sets a
 * trace service whose lines come back to write, and feeds it from the engine's scene hooks and
 * from the log. end adds the closing entry, then takes the service and the log sink away, which
 * the destructor does for a run that never got that far.
 */
#include "app/RunTrace.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Trace.h"
#include "engine/device/Log.h"

std::unique_ptr<RunTrace> RunTrace::open(const std::string& target, std::string& error) {
    if (target.empty()) return std::unique_ptr<RunTrace>(new RunTrace(nullptr, false));
    if (target == "-") return std::unique_ptr<RunTrace>(new RunTrace(stdout, false));
    FILE* f = std::fopen(target.c_str(), "w");
    if (!f) {
        error = "cannot write the trace to " + target;
        return nullptr;
    }
    return std::unique_ptr<RunTrace>(new RunTrace(f, true));
}

RunTrace::~RunTrace() {
    if (logSink_) engine::Log::removeSink(logSink_);
    // The engine must still be alive here. The service is cleared only if it is still this trace,
    // so one set since by another owner stays.
    if (engine_ && trace_ && engine_->services().find<engine::Trace>() == trace_.get()) {
        engine_->services().set<engine::Trace>(nullptr);
    }
    if (own_) std::fclose(out_);
}

void RunTrace::write(const std::string& line) {
    if (!out_) return;
    std::fputs(line.c_str(), out_);
    std::fputc('\n', out_);
}

void RunTrace::install(engine::Engine& e, std::function<void(const std::string&)> onScene) {
    engine_ = &e;
    trace_ = std::make_shared<engine::Trace>(e, [this](const std::string& l) { write(l); });
    e.services().set<engine::Trace>(trace_.get());
    e.hooks().sceneStarted = [onScene](engine::Engine& en, const std::string& name) {
        engine::Trace::to(en, "scene", {{"name", name}});
        if (onScene) onScene(name);
    };
    e.hooks().sceneRequested = [](engine::Engine& en, const std::string& name, float fade) {
        engine::Trace::to(en, "load", {{"name", name}, {"fade", fade}});
    };
    logSink_ = engine::Log::addSink([this](const std::string& line) {
        if (engine_) engine::Trace::to(*engine_, "log", {{"line", line}});
    });
}

void RunTrace::end(const std::string& reason, uint64_t frames, double seconds) {
    if (!engine_) return;
    // Seconds are kept to the millisecond: 12.34567 becomes round(12345.67) / 1000, or 12.346.
    engine::Trace::to(
        *engine_, "end",
        {{"reason", reason}, {"frames", frames}, {"seconds", std::round(seconds * 1000) / 1000}});
    engine_->services().set<engine::Trace>(nullptr);
    if (logSink_) engine::Log::removeSink(logSink_);
    // A zero id tells the destructor that the sink is already gone.
    logSink_ = 0;
    if (out_) std::fflush(out_);
}
