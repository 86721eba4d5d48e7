// Round trips through the cloud client to a real deployment, one call per iteration, as the
// game makes them: the call, then frame-style polls until its answer. Needs
// BRELLITH_PARSE_CLIENT (a client.json of server/start.sh); without it every case is skipped.
//   build/bench_parse_client --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/device/Log.h"
#include "services/ParseClient.h"

namespace {

using services::ParseClient;
using services::ParseObject;
using services::ParseQuery;
using services::ParseResult;

// When the variable is unset all three members stay empty; ready tests settings before a case uses
// the others.
struct Deployment {
    std::optional<services::ParseSettings> settings;
    std::string adminCommand;
    std::string tag;
};

// Built on first use and kept for the process, so every case in a run shares one tag and one
// reading of the file.
Deployment& deployment() {
    static Deployment d = [] {
        Deployment out;
        engine::Log::setQuiet(true);
        const char* file = std::getenv("BRELLITH_PARSE_CLIENT");
        if (file == nullptr) return out;
        out.settings = services::ParseSettings::fromFile(file);
        // The server folder is looked for beside the resources folder: resources at /src/res give
        // /src/server/admin.sh. The --dir argument is the folder that holds the client file.
        auto source = std::filesystem::path(BRELLITH_SOURCE_RESOURCES).parent_path();
        out.adminCommand = (source / "server" / "admin.sh").string() + " --dir " +
                           std::filesystem::path(file).parent_path().string();
        std::random_device device;
        out.tag = std::to_string(device());
        return out;
    }();
    return d;
}

// One call, polled every millisecond until answered (bounded at 10 s).
template <typename Call>
ParseResult roundTrip(ParseClient& client, Call call) {
    // Empty means no answer yet. A callback that runs inside call itself fills it before the loop,
    // which is then never entered.
    std::optional<ParseResult> answer;
    call([&](const ParseResult& r) { answer = r; });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < end) {
        client.poll();
        // Skipped once the answer is in, so a finished call is not charged for another sleep. An
        // answer can otherwise wait about 200 microseconds for the next poll.
        if (!answer) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // A timeout becomes an ordinary failed result, so callers have one kind of failure to handle.
    return answer.value_or(ParseResult::failure("no answer"));
}

bool ready(benchmark::State& state) {
    if (deployment().settings) return true;
    state.SkipWithError("BRELLITH_PARSE_CLIENT is not set");
    return false;
}

// Runs call once per iteration and hands it the completion callback. Setup belongs before this
// function, outside the timed loop. An answer with error C0002 counts as a completed round trip;
// any other failure marks the case as skipped.
template <typename Call>
void measure(benchmark::State& state, ParseClient& client, Call call) {
    for (auto _ : state) {
        ParseResult r = roundTrip(client, call);
        if (!r.ok && r.error != "C0002") state.SkipWithError(r.error.c_str());
    }
}

std::unique_ptr<ParseClient> signedIn() {
    auto client = std::make_unique<ParseClient>(deployment().settings);
    roundTrip(*client,
              [&](auto done) { client->logInAnonymously("bench-" + deployment().tag, done); });
    return client;
}

// An empty id makes save create a record, and an existing objectId makes it update that one. The
// fields are fixed, so both cases send the same content.
ParseObject record(const std::string& id) {
    ParseObject o("userrecord", id);
    o.set("os", "Linux").set("playCnt", 1).set("startCnt", 1).set("endlessCnt", 0);
    o.set("chapterNormal", 1).set("chapterHard", 0).set("statusOrb", 10).set("statusMoon", 3);
    o.set("appVersion", "0.1.0").set("lang", 10).set("giftSumCnt", 0);
    return o.set("z_result", "A: ").set("z_token", "");
}

void BM_SignIn(benchmark::State& state) {
    if (!ready(state)) return;
    ParseClient client(deployment().settings);
    // The id is the same throughout a run, so calls after the first sign the same user in again.
    measure(state, client,
            [&](auto done) { client.logInAnonymously("bench-" + deployment().tag, done); });
}

void BM_SaveCreate(benchmark::State& state) {
    if (!ready(state)) return;
    auto client = signedIn();
    measure(state, *client, [&](auto done) { client->save(record({}), done); });
}

void BM_SaveUpdate(benchmark::State& state) {
    if (!ready(state)) return;
    auto client = signedIn();
    ParseResult made = roundTrip(*client, [&](auto done) { client->save(record({}), done); });
    // objectId is read only from a successful answer, because a failure need not carry one and get
    // would throw.
    std::string id = made.ok ? made.data["objectId"].get<std::string>() : "";
    measure(state, *client, [&](auto done) { client->save(record(id), done); });
}

void BM_FindNews(benchmark::State& state) {
    if (!ready(state)) return;
    ParseClient client(deployment().settings);
    // The query is built once and captured by reference, so the loop times the request and not its
    // construction.
    ParseQuery q("topic");
    q.equalTo("OsAnd", true).greaterThan("version", "0000.0000").orderByDescending("version");
    measure(state, client, [&](auto done) { client.find(q, done); });
}

void BM_RedeemUnknownCode(benchmark::State& state) {
    if (!ready(state)) return;
    ParseClient client(deployment().settings);
    // This code cannot match the ones from presentsCode, which start with "0000bench". A refusal
    // is the expected answer.
    nlohmann::json params = {{"passcode", "0000nothing"}, {"userId", ""}, {"os", "Linux"}};
    measure(state, client, [&](auto done) { client.callFunction("redeemPresent", params, done); });
}

// Puts presents sharing one code in place, once per run, for the redemptions to take.
std::string presentsCode(int count) {
    std::string code = "0000bench" + deployment().tag;
    std::string cmd = deployment().adminCommand + " present " + code + " orb_a >/dev/null";
    for (int i = 0; i < count; ++i) {
        if (std::system(cmd.c_str()) != 0) return {};
    }
    return code;
}

// Every iteration redeems one present.
void BM_RedeemPresent(benchmark::State& state) {
    if (!ready(state)) return;
    // Static, because the function is entered again for each repetition. At one redemption per
    // repetition, 25 presents cover a run of 20 with 5 to spare; more than 25 repetitions need a
    // larger count. An empty result is kept as well, so later repetitions skip without trying the
    // command again.
    static const std::string code = presentsCode(25);
    if (code.empty()) {
        state.SkipWithError("admin.sh failed");
        return;
    }
    ParseClient client(deployment().settings);
    nlohmann::json params = {{"passcode", code}, {"userId", "bench"}, {"os", "Linux"}};
    measure(state, client, [&](auto done) { client.callFunction("redeemPresent", params, done); });
}

void BM_LogEvent(benchmark::State& state) {
    if (!ready(state)) return;
    ParseClient client(deployment().settings);
    ParseClient::Dimensions dims = {{"playCnt", 1},       {"startCnt", 1},    {"endlessCnt", 0},
                                    {"chapterNormal", 1}, {"chapterHard", 0}, {"statusOrb", 10},
                                    {"statusMoon", 3}};
    measure(state, client, [&](auto done) { client.logEvent("UserRecord", dims, done); });
}

// One call per repetition, so the aggregates over repetitions describe single calls. Real time
// counts the wait for the network, which CPU time leaves out.
void configure(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SignIn)->Apply(configure);
BENCHMARK(BM_SaveCreate)->Apply(configure);
BENCHMARK(BM_SaveUpdate)->Apply(configure);
BENCHMARK(BM_FindNews)->Apply(configure);
BENCHMARK(BM_RedeemUnknownCode)->Apply(configure);
BENCHMARK(BM_RedeemPresent)->Apply(configure);
BENCHMARK(BM_LogEvent)->Apply(configure);

}  // namespace
