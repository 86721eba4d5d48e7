/*
 * Runs each chapter in the shipped list through the simulator twice, without and with draw
 * counting, and requires identical traces. The chapter ids come from the resource list, so a new
 * entry is covered without an edit here. Each run yields its exit status, the trace from stdout
 * and the draw report from stderr.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommandOutput.h"

// `brellith sim` draws nothing unless draws are counted; what the game does must not notice.
namespace {

struct SimOutput {
    int status = -1;
    std::string trace;
    std::string err;
};

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SimOutput sim(const std::string& args) {
    // The process id keeps test processes running side by side off each other's file; within one
    // process the name is reused, so runs must not overlap.
    const auto err = std::filesystem::temp_directory_path() /
                     ("brellith-simdraw-" + std::to_string(::getpid()) + ".err");
    std::string cmd =
        std::string(BRELLITH_BINARY) + " sim " + args + " --trace - 2>" + err.string();
    SimOutput r;
    CommandOutput run = runCommand(cmd);
    r.status = run.status;
    r.trace = std::move(run.out);
    r.err = slurp(err);
    std::filesystem::remove(err);
    return r;
}

std::vector<std::string> shippedChapters() {
    auto list = nlohmann::json::parse(
        slurp(std::filesystem::path(BRELLITH_SOURCE_RESOURCES) / "Chapter/chapterList.json"));
    std::vector<std::string> ids;
    for (const auto& c : list.at("chapterInfoList")) ids.push_back(c.at("chapterId"));
    return ids;
}

}  // namespace

TEST(SimDrawing, EveryShippedChapterTracesTheSameWithAndWithoutDrawing) {
    const auto chapters = shippedChapters();
    // An empty list would skip the loops and pass with nothing compared.
    ASSERT_FALSE(chapters.empty());
    for (const std::string& id : chapters) {
        for (const char* mode : {"", " --hard"}) {
            for (const char* player : {"", " --autopilot"}) {
                const std::string args = "--chapter " + id + mode + player;
                SCOPED_TRACE(args);
                SimOutput bare = sim(args);
                SimOutput drawn = sim(args + " --draw-count");
                ASSERT_EQ(bare.status, 0);
                ASSERT_EQ(drawn.status, 0);
                // Two traces cut short alike would also match, so the run must have reached its
                // end.
                EXPECT_NE(bare.trace.find("\"ev\":\"end\""), std::string::npos);
                // Comparing inside EXPECT_TRUE keeps a failure from printing both whole traces.
                EXPECT_TRUE(bare.trace == drawn.trace) << "the traces differ";
                EXPECT_EQ(bare.err.find("draws "), std::string::npos);
                ASSERT_NE(drawn.err.find("draws "), std::string::npos) << drawn.err;
                // The 6 skips "draws " itself, so "draws 42" gives 42; without the assertion
                // above, a missing word would wrap the offset to 5.
                EXPECT_GT(std::stoll(drawn.err.substr(drawn.err.rfind("draws ") + 6)), 0);
            }
        }
    }
}
