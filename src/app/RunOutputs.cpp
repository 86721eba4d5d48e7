#include "app/RunOutputs.h"

#include <cstdio>
#include <filesystem>

#include "app/GameRuntime.h"
#include "app/RunRecorder.h"
#include "app/RunTrace.h"
#include "engine/data/ContentFile.h"
#include "engine/platform/PlatformServices.h"

namespace {

// How the game's options start the run (GameMain's startScene), for the replay to start so.
ReplayFile::Start startOf(const GameOptions& o, GameRuntime& rt) {
    ReplayFile::Start s;
    bool battle = !o.chapter.empty() || !o.chapterFile.empty();
    if (battle && (o.scene.empty() || o.scene == "MainScene")) {
        s.chapter = o.chapter.empty() ? "Chapter01" : o.chapter;
        std::string problem;
        auto text = o.chapterFile.empty() ? std::nullopt
                                          : engine::ContentFile::read(o.chapterFile, problem);
        s.hasChapterText = text.has_value();
        if (text) s.chapterText = std::move(*text);
    } else {
        s.scene = o.scene;
    }
    s.hard = o.hard;
    s.lang = o.lang;
    if (auto* device = rt.engine().services().find<engine::PlatformServices>()) {
        s.deviceLanguage = device->language();
    }
    return s;
}

}  // namespace

std::unique_ptr<RunOutputs> RunOutputs::open(const GameOptions& options, std::string& error) {
    std::unique_ptr<RunOutputs> out(new RunOutputs(options));
    // Said at once, not after an hour of play: the recording is written where it is asked for.
    if (!options.record.empty()) {
        std::filesystem::path probe = options.record + ".part";
        FILE* f = std::fopen(probe.c_str(), "wb");
        if (!f) {
            error = "cannot write the recording to " + options.record;
            return nullptr;
        }
        std::fclose(f);
        std::error_code ec;
        std::filesystem::remove(probe, ec);
    }
    if (!options.trace.empty()) {
        out->trace_ = RunTrace::open(options.trace, error);
        if (!out->trace_) return nullptr;
    }
    return out;
}

RunOutputs::RunOutputs(GameOptions options) : options_(std::move(options)) {}

RunOutputs::~RunOutputs() = default;

void RunOutputs::attach(GameRuntime& rt, uint32_t seed) {
    rt_ = &rt;
    if (trace_) trace_->install(rt.engine());
    if (recording()) {
        recorder_ = std::make_unique<RunRecorder>(rt, options_.record, startOf(options_, rt), seed);
        recorder_->save();  // a file to look for from the first frame on
    }
}

void RunOutputs::suspend() {
    if (!recorder_) return;
    recorder_->noteBackground(false);
    recorder_->save();
}

void RunOutputs::resume() {
    if (recorder_) recorder_->noteBackground(true);
}

void RunOutputs::finish() {
    if (recorder_) recorder_->finish();
    if (!trace_) return;
    // Counted as the headless run counts them, when recording; else the engine's own count.
    if (recorder_) {
        trace_->end("quit", recorder_->clock().frames(), recorder_->clock().seconds());
    } else if (rt_) {
        const auto& time = rt_->engine().time();
        trace_->end("quit", time.frameCount(), time.unscaledTime());
    }
}
