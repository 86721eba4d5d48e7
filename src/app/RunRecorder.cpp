#include "app/RunRecorder.h"

#include "app/GameRuntime.h"
#include "data/PrefUtils.h"
#include "engine/device/AppInfo.h"
#include "engine/device/FixedClock.h"
#include "engine/device/Log.h"
#include "engine/device/SystemClock.h"
#include "engine/input/Input.h"

namespace {

constexpr const char* LEFT_OUT = "left-out";

// Nothing the game could tell from the frame before: the same hold, no edge, no event.
bool quiet(const engine::InputFrame& now, const engine::InputFrame& before) {
    return now.held == before.held && !now.pressed && !now.released &&
           now.pointer.x == before.pointer.x && now.pointer.y == before.pointer.y &&
           now.pointers.empty() && now.texts.empty() && now.keys.empty() && now.navs.empty();
}

// A recording goes into bug reports: the ids the backend signs this install in by are not
// written, only that they were there (the run plays offline and never sends them).
engine::PrefsDatabase::Values storeForReport(engine::PrefsDatabase::Values values) {
    for (const std::string& key : {PrefUtils::KEY_USER_AUTH_ID, PrefUtils::KEY_USER_ID}) {
        auto it = values.find(key);
        if (it != values.end() && std::holds_alternative<std::string>(it->second)) {
            it->second = std::string(LEFT_OUT);
        }
    }
    return values;
}

}  // namespace

std::unique_ptr<engine::Clock> RunRecorder::recordingClock() {
    return std::make_unique<engine::FixedClock>(engine::SystemClock().now());
}

RunRecorder::RunRecorder(GameRuntime& rt, std::filesystem::path file, ReplayFile::Start start,
                         uint32_t seed)
    : rt_(rt), file_(std::move(file)), clock_(static_cast<engine::FixedClock&>(rt.clock())) {
    replay_.version = engine::AppInfo::version();
    replay_.seed = seed;
    replay_.start = std::move(start);
    replay_.clock = rt.clock().now().toSeconds();
    replay_.prefs = storeForReport(rt.prefs().values());
    auto previous = rt.engine().hooks().input;
    rt.engine().hooks().input = [this, previous](engine::Engine& e) {
        // The frame before this one is over: the clock moves on as the headless loop moves it.
        if (started_) clock_.step(FRAME);
        started_ = true;
        if (previous) previous(e);
    };
    rt.input().setFrameListener([this](const engine::InputFrame& f) { onFrame(f); });
}

RunRecorder::~RunRecorder() {
    rt_.input().setFrameListener(nullptr);
}

void RunRecorder::onFrame(const engine::InputFrame& now) {
    if (!quiet(now, last_)) replay_.input.push_back({clock_.frames(), now});
    last_ = now;
    last_.pointers.clear();
    last_.texts.clear();
    last_.keys.clear();
}

bool RunRecorder::save() {
    replay_.frames = clock_.frames() + (started_ && !finished_ ? 1 : 0);
    if (replay_.write(file_)) return true;
    engine::Log::line("cannot write the recording to " + file_.string());
    return false;
}

void RunRecorder::noteBackground(bool resumed) {
    replay_.background.push_back({clock_.frames() + (started_ ? 1 : 0), resumed});
}

bool RunRecorder::finish() {
    if (started_ && !finished_) clock_.step(FRAME);
    finished_ = true;
    return save();
}
