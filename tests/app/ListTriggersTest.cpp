#include <gtest/gtest.h>

#include <string>

#include "CommandOutput.h"

#include "battle/triggers/TriggerTable.h"

// The content linter reads the trigger ids from here: exactly the table's, one a line.
TEST(ListTriggers, PrintsTheTableOneIdALineAndExitsZero) {
    CommandOutput r = runCommand(std::string(BRELLITH_BINARY) + " --list-triggers 2>/dev/null");
    EXPECT_EQ(r.status, 0);
    std::string want;
    for (const auto& row : triggerTable()) want += std::string(row.id) + "\n";
    EXPECT_EQ(r.out, want);
}
