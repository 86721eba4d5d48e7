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

// The three-way shots beside the beam would burn her where she lies, so the bot takes the
// plain light back (for nothing) each time she goes down under it; seed 1 goes down under it.
TEST(LightBuyerRun, TakesThePlainLightBackWhileSheIsDown) {
    std::string cleared;
    for (int i = 1; i <= 7; ++i) {
        cleared += " --pref KEY_CHAPTER_CLEAR_Chapter0" + std::to_string(i) + "=1";
    }
    auto trace = traceOf(
        "--chapter Chapter01 --hard --autopilot-weak --seed 1 --buy-light "
        "Light3way --pref KEY_MONEY=400" +
        cleared);
    std::string light = "LightNormal";
    double downAt = -1;  // a down under the three-way light not yet answered
    int answered = 0;
    for (const auto& e : trace) {
        std::string ev = e.value("ev", ""), state = e.value("state", "");
        double t = e.value("t", 0.0);
        if (ev == "girl") {
            EXPECT_NE(state, "Dead") << t;
        }
        if (ev == "girl" && state == "Normal" && light == "Light3way" && downAt < 0) downAt = t;
        if (ev != "sun_light") continue;
        std::string next = e.value("id", "");
        if (downAt >= 0 && next == "LightNormal") {
            EXPECT_LT(t - downAt, 3.0) << "taken back late";
            ++answered;
            downAt = -1;
        }
        light = next;
    }
    EXPECT_GE(answered, 1);
    EXPECT_LT(downAt, 0) << "still under the three-way light at the end";
}
