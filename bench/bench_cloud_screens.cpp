// Each cloud call as the player meets it, through the game's own screens on a real deployment:
// from the press (or the screen opening) to the answer on screen, frames stepped at 60 per
// second with a millisecond's sleep between them. Needs BRELLITH_PARSE_CLIENT (a client.json of
// server/start.sh); without it every case is skipped.
//   build/bench_cloud_screens --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app/CloudScreenControls.h"
#include "app/GameRuntime.h"
#include "data/GameManager.h"
#include "data/PrefUtils.h"
#include "engine/device/Log.h"
#include "engine/ui/Text.h"
#include "screens/MailController.h"
#include "screens/PresentController.h"

namespace {

// Game time given to each frame, whatever the wall clock says. The loop in until sleeps only about
// a millisecond between frames, so timers on a screen can run ahead of real time.
constexpr float STEP = 1.0f / 60.0f;

class Game {
  public:
    explicit Game(services::ParseSettings settings) {
        std::random_device rd;
        // A random name per instance keeps installs apart, so no saved state carries over from one
        // Game to the next.
        dir_ = std::filesystem::temp_directory_path() / ("brellith-bench-" + std::to_string(rd()));
        auto cfg = GameRuntime::replayable(BRELLITH_SOURCE_RESOURCES, dir_, 1);
        cfg.cloud = std::move(settings);
        rt = std::make_unique<GameRuntime>(std::move(cfg));
        rt->gameState().gameManager().load();
        // The sink captures this and keeps just the newest line in last. The object must therefore
        // stay where it was built, and the destructor has to take the sink away.
        sink_ = engine::Log::addSink([this](const std::string& l) { last = l; });
    }
    ~Game() {
        // The order matters: with the sink gone first, lines logged during teardown no longer
        // reach last, and the runtime is gone before its directory is deleted. The error_code form
        // keeps a failed delete from throwing out of the destructor.
        engine::Log::removeSink(sink_);
        rt.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void open(const std::string& scene) {
        rt->engine().loadSceneNow(scene);
        rt->engine().frame(STEP);
    }
    // Steps a frame before each test, so done is never asked about a stale screen without at least
    // one frame in between. Gives up with false after 10 s of real time.
    bool until(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            rt->engine().frame(STEP);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The first match in the engine's object order, or null when no object carries a T.
    template <class T>
    T* find() {
        for (const auto& o : rt->engine().objects()) {
            if (auto* c = o->getComponent<T>()) return c;
        }
        return nullptr;
    }

    std::unique_ptr<GameRuntime> rt;
    std::string last;

  private:
    std::filesystem::path dir_;
    int sink_ = -1;
};

// Callers must return at once on an empty result, because SkipWithError marks the case but does
// not leave the function. A file that yields no settings ends here too.
std::optional<services::ParseSettings> deployment(benchmark::State& state) {
    engine::Log::setQuiet(true);
    const char* file = std::getenv("BRELLITH_PARSE_CLIENT");
    auto settings = file ? services::ParseSettings::fromFile(file) : std::nullopt;
    if (!settings) state.SkipWithError("BRELLITH_PARSE_CLIENT is not set");
    return settings;
}

// Chapter select's report: the first of a run signs in too, so each iteration is a new install.
void BM_UserRecordFirstReport(benchmark::State& state) {
    auto settings = deployment(state);
    if (!settings) return;
    for (auto _ : state) {
        state.PauseTiming();
        // Built with the timer paused, so starting the runtime and loading the save are not
        // measured.
        Game game(*settings);
        state.ResumeTiming();
        game.rt->gameState().gameManager().userSendFlg = true;
        game.open("ChapterScene");
        // rfind with position 0 is a prefix test: the line must start with "send ", and what
        // follows is not looked at.
        if (!game.until([&] { return game.last.rfind("send ", 0) == 0; }))
            state.SkipWithError("no answer");
    }
}

void BM_UserRecordUpdate(benchmark::State& state) {
    auto settings = deployment(state);
    if (!settings) return;
    Game game(*settings);
    game.rt->gameState().gameManager().userSendFlg = true;
    game.open("ChapterScene");
    // An untimed first report, so that the loop measures later reports from an install that has
    // already made one.
    game.until([&] { return game.last.rfind("send ", 0) == 0; });
    for (auto _ : state) {
        // The previous report's line would still match and end the wait after a single frame.
        game.last.clear();
        game.rt->gameState().gameManager().userSendFlg = true;
        game.open("ChapterScene");
        if (!game.until([&] { return game.last.rfind("send ", 0) == 0; }))
            state.SkipWithError("no answer");
    }
}

void BM_NewsScreenList(benchmark::State& state) {
    auto settings = deployment(state);
    if (!settings) return;
    Game game(*settings);
    for (auto _ : state) {
        game.open("MailScene");
        // Looked up again in each iteration, since opening the scene replaces its objects. The
        // wait ends when the message object is hidden.
        auto* mail = game.find<MailController>();
        if (!game.until([&] { return !mail->textMsg->gameObject()->activeSelf(); }))
            state.SkipWithError("no answer");
    }
}

void BM_PresentUnknownCode(benchmark::State& state) {
    auto settings = deployment(state);
    if (!settings) return;
    Game game(*settings);
    game.open("PresentScene");
    auto* present = game.find<PresentController>();
    CloudScreenControls controls(game.rt->engine());
    for (auto _ : state) {
        // The scene stays open between iterations, so the last answer has to be blanked or the
        // wait for non-empty text would end at once.
        present->textMsg->setText("");
        controls.press("type:0000NOSUCHCODE");
        controls.press("ok");
        if (!game.until([&] { return !present->textMsg->text().empty(); }))
            state.SkipWithError("no answer");
    }
}

}  // namespace

// Real time is used because most of a call is waiting, which CPU time would miss. The fixed count
// bounds the requests sent: 10 per case, or 100 with 10 repetitions.
BENCHMARK(BM_UserRecordFirstReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_UserRecordUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_NewsScreenList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_PresentUnknownCode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
