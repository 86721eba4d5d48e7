#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CommandOutput.h"

// `sim --buy-light`: the bot pays for the light at the panel once the boss is in, and only
// with the orbs for it.
namespace {

std::vector<nlohmann::json> traceOf(const std::string& args) {
    CommandOutput run = runCommand(std::string(BRELLITH_BINARY) + " sim " + args +
                                   " --max-seconds 400 --trace - 2>/dev/null");
    EXPECT_EQ(run.status, 0) << args;
    std::vector<nlohmann::json> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) {
        auto e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_object()) lines.push_back(std::move(e));
    }
    return lines;
}

}  // namespace

TEST(LightBuyerRun, BuysTheLightForTheBossWithTheOrbsItHas) {
    struct Case {
        int orbs;
        int buys;
    };
    for (Case c : {Case{0, 0}, Case{100, 0}, Case{150, 1}, Case{400, 1}}) {
        auto trace = traceOf(
            "--chapter Chapter01 --autopilot --seed 3 --buy-light Light3way "
            "--pref KEY_MONEY=" +
            std::to_string(c.orbs));
        double bossAt = -1, lastMoney = c.orbs;
        int buys = 0, switches = 0;
        bool cleared = false;
        for (const auto& e : trace) {
            std::string ev = e.value("ev", "");
            if (ev == "enemy" && e.value("boss", false) && bossAt < 0) bossAt = e.value("t", 0.0);
            if (ev == "clear") cleared = true;
            if (ev == "money") {
                // A buy is the one drop of the stored orbs by the light's price.
                if (e.value("value", 0) == lastMoney - 150) ++buys;
                lastMoney = e.value("value", 0);
            }
            if (ev == "sun_light" && e.value("id", "") == "Light3way") {
                ++switches;
                EXPECT_GE(e.value("t", 0.0), bossAt) << c.orbs;
                EXPECT_GE(bossAt, 0) << "bought before the boss came, orbs " << c.orbs;
            }
        }
        EXPECT_EQ(buys, c.buys) << "orbs " << c.orbs;
        EXPECT_EQ(switches, c.buys) << "orbs " << c.orbs;
        EXPECT_TRUE(cleared) << "orbs " << c.orbs;
    }
}
