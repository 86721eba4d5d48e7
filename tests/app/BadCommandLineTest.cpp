/*
 * Starts the built binary through the shell and judges it by its exit status and its merged
 * output. The first test goes through command lines that must be refused, the second through
 * values just inside the limits that must still run. The last two play whole runs and look at how
 * the trace ends. Since stderr is merged in, a stray warning counts as a line too and can break a
 * check.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "CommandOutput.h"
#include "engine/data/TempFolder.h"

// The real binary given bad command lines and unusable folders: one line and exit 2 before
// the run, never a crash, never a run that quietly goes wrong.
namespace {

struct Outcome {
    int status = -1;
    std::string out;  // stdout and stderr together
};

// The env text stands before the binary as shell assignments, so it holds for that one command.
// Nothing is quoted: the shell splits at spaces, so paths passed in must have none. A crash gives
// a status that is neither 0 nor 2.
Outcome run(const std::string& env, const std::string& args) {
    CommandOutput run = runCommand(env + " " + BRELLITH_BINARY + " " + args + " 2>&1");
    return {run.status, std::move(run.out)};
}

// Counts line ends, so a last line without one is not counted: "a\nb" gives 1.
int lineCount(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// Skips line ends at the back, so "a\nb\n\n" gives "b"; empty output gives an empty text.
std::string lastLine(const std::string& s) {
    size_t end = s.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    size_t start = s.rfind('\n', end);
    // Without an earlier line end, start is npos and the unsigned subtraction wraps to end + 1:
    // for "ab", end is 1 and the length comes out as 2, the whole text.
    return s.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

const std::string BAD = std::string(BRELLITH_TEST_FIXTURES) + "/bad";

}  // namespace

TEST(BadCommandLine, IsRefusedWithOneLineAndExitTwo) {
    testing_support::TempFolder tmp;
    // A plain file standing where the options and TMPDIR expect a folder.
    std::string file = (tmp / "a-file").string();
    std::ofstream(file) << "not a folder";
    std::string data = "--data-dir " + (tmp / "data").string();
    struct Case {
        std::string env, args;
    };
    // The KEY_MONEY values 2147483648 and -2147483649 lie one step outside a 32-bit int; the
    // limits themselves are in the next test. 1e39 is too big even for a float. /dev/zero has no
    // end, so a loader that read it whole would never return.
    const Case cases[] = {
        {"", "sim --chapter Chapter01 --max-seconds 1e39"},
        {"", "sim --chapter Chapter01 --max-seconds nan"},
        {"", "sim --chapter Chapter01 --max-seconds inf"},
        {"", "sim --chapter Chapter01 --max-seconds -1"},
        {"", "sim --chapter Chapter01 --max-seconds 1e38"},  // a float, but no int of frames
        {"", "sim --chapter Chapter01 --data-dir " + file},
        {"", "sim --chapter Chapter01 --resources /nonexistent"},
        {"", "sim --chapter Chapter01 --resources " + BAD},
        {"", "sim --chapter Chapter01 --act 1:bogus"},
        {"", "sim --chapter Chapter01 --act 1:light:"},
        {"", "sim --chapter Chapter01 --pref KEY_MONEY=99999999999"},
        {"", "sim --chapter Chapter01 --pref KEY_MONEY=2147483648"},
        {"", "sim --chapter Chapter01 --pref KEY_MONEY=-2147483649"},
        {"", "sim --chapter Chapter01 --autopilot --buy-light LightNormal"},
        {"", "sim --chapter Chapter01 --autopilot --buy-light Moonlight"},
        {"", "sim --chapter Chapter01 --buy-light Light3way"},
        {"", "sim --chapter-file /dev/zero"},
        {"", "sim --chapter-file " + BAD},
        {"TMPDIR=/nonexistent/tmp", "sim --chapter Chapter01"},
        {"TMPDIR=" + file, "sim --chapter Chapter01"},
        {"", "--headless --data-dir " + file},
        {"", "--headless --after nan " + data},
        {"", "--headless --after 1e39 " + data},
        {"", "--headless --after 1e38 " + data},
        {"", "--headless --resources /nonexistent " + data},
        {"", "--headless --resources " + BAD + " " + data},
        {"", "--headless --act 1:bogus " + data},
        {"", "--headless --chapter-file /dev/zero " + data},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the message
    // names the one that failed.
    for (const Case& c : cases) {
        Outcome r = run(c.env, c.args);
        EXPECT_EQ(r.status, 2) << c.env << " " << c.args << "\n" << r.out;
        EXPECT_EQ(lineCount(r.out), 1) << c.env << " " << c.args << "\n" << r.out;
    }
}

TEST(BadCommandLine, GoodEdgesStillRun) {
    testing_support::TempFolder tmp;
    std::string file = (tmp / "a-file").string();
    std::ofstream(file) << "not a folder";
    std::string data = " --data-dir " + (tmp / "data").string();
    // The KEY_NAME value starts with more digits than an int can hold but ends in a letter, so it
    // has to be taken as text and not refused as a number out of range.
    const std::string cases[] = {
        "sim --chapter Chapter01 --max-seconds 0.5 --pref KEY_MONEY=2147483647",
        "sim --chapter Chapter01 --max-seconds 0.5 --pref KEY_MONEY=-2147483648",
        "sim --chapter Chapter01 --max-seconds 0.5 --pref KEY_NAME=12345678901x",
        "sim --chapter Chapter01 --max-seconds 0.5 --act 0.2:light:LightCross",
        // --data-dir alone decides: no default data folder is needed.
        "sim --chapter Chapter01 --max-seconds 0.5" + data,
    };
    for (const std::string& args : cases) {
        // Both variables point to a plain file, so no folder can be made below them. The cases
        // without --data-dir therefore show that sim does not need the default folder either.
        Outcome r = run("HOME=" + file + " XDG_DATA_HOME=" + file, args);
        EXPECT_EQ(r.status, 0) << args << "\n" << r.out;
    }
}

// Bad bytes in a chapter, in the file or in a story key, are replaced, and the run goes on.
TEST(BadCommandLine, ChaptersWithBadBytesPlayAndEndNormally) {
    for (const char* name : {"InvalidByte.json", "BadStoryByte.json"}) {
        Outcome r =
            run("", "sim --chapter-file " + BAD + "/" + name + " --max-seconds 20 --trace -");
        EXPECT_EQ(r.status, 0) << name << "\n" << lastLine(r.out);
        EXPECT_NE(r.out.find("not UTF-8 were replaced"), std::string::npos) << name;
        EXPECT_NE(lastLine(r.out).find("\"ev\":\"end\""), std::string::npos) << name;
    }
}

// The runtime goes down after the run: nothing it does then reaches the trace.
TEST(BadCommandLine, EndIsTheLastLineEvenWithEnemiesLeft) {
    // The run must have met at least one enemy, or the check of the last line would say nothing
    // about enemies being taken down.
    Outcome r = run("", "sim --chapter Chapter01 --autopilot --max-seconds 42 --trace -");
    ASSERT_EQ(r.status, 0);
    ASSERT_NE(r.out.find("\"ev\":\"enemy\""), std::string::npos);
    EXPECT_NE(lastLine(r.out).find("\"ev\":\"end\""), std::string::npos) << lastLine(r.out);
}
