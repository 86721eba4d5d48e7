#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

#include "battle/triggers/TriggerTable.h"

// The content linter reads the trigger ids from here: exactly the table's, one a line.
TEST(ListTriggers, PrintsTheTableOneIdALineAndExitsZero) {
    std::string cmd = std::string(BRELLITH_BINARY) + " --list-triggers 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int st = pclose(p);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
    std::string want;
    for (const auto& row : triggerTable()) want += std::string(row.id) + "\n";
    EXPECT_EQ(out, want);
}
