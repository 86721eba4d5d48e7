/*
 * Checks the log's three outputs: sinks, stderr and a file. LogCapture keeps stderr muted and
 * serves as the reference sink, while further sinks and temporary files are added per test. The
 * log is shared by the whole process, so a test has to remove its own sinks and close its file
 * before it ends.
 */
#include "engine/device/Log.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/data/TempFolder.h"
#include "engine/device/LogCapture.h"

namespace {

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed
// comparison.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Log, SinksGetEachLineUntilRemoved) {
    testing_support::LogCapture capture;
    std::vector<std::string> second;
    int id = engine::Log::addSink([&](const std::string& line) { second.push_back(line); });
    engine::Log::line("one");
    engine::Log::removeSink(id);
    engine::Log::line("two\n");
    engine::Log::line("three\nlines\r\n");

    // Line breaks at the end are dropped and one inside becomes a space, so each call gives one
    // line.
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"one", "two", "three lines"}));
    EXPECT_EQ(second, std::vector<std::string>{"one"});
}

TEST(Log, ASinkMayLogAndRemoveItself) {
    testing_support::LogCapture capture;
    int id = 0;
    // The id is captured by reference because addSink returns it only after the lambda is made.
    // Removing the sink before logging stops the nested line from calling it again.
    id = engine::Log::addSink([&](const std::string& line) {
        engine::Log::removeSink(id);
        engine::Log::line("seen: " + line);
    });
    engine::Log::line("first");
    engine::Log::line("second");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"first", "seen: first", "second"}));
}

TEST(Log, QuietMutesStderrOnly) {
    testing_support::LogCapture capture;  // quiet
    testing::internal::CaptureStderr();
    engine::Log::line("hidden");
    engine::Log::setQuiet(false);
    engine::Log::line("shown");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown\n");
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST(Log, WritesTheFileAndKeepsThePreviousRun) {
    testing_support::TempFolder folder;
    testing_support::LogCapture capture;
    auto file = folder / "logs" / "log.txt";

    ASSERT_TRUE(engine::Log::openFile(file));
    engine::Log::line("run one");
    // Opening the same path again moves the first run's file to log.txt.1 and starts an empty one.
    ASSERT_TRUE(engine::Log::openFile(file));
    engine::Log::line("run two");
    engine::Log::closeFile();
    engine::Log::line("after close");

    EXPECT_EQ(contents(file), "run two\n");
    EXPECT_EQ(contents(folder / "logs" / "log.txt.1"), "run one\n");
}

TEST(Log, AFileThatCannotBeWrittenIsReported) {
    testing_support::TempFolder folder;
    testing_support::LogCapture capture;
    std::filesystem::create_directory(folder / "taken");
    EXPECT_FALSE(engine::Log::openFile(folder / "taken"));
    // The failed open must leave the folder in place, not move it aside like an earlier log.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken"));
    EXPECT_EQ(capture.count("log: cannot write"), 1);
}

}  // namespace
