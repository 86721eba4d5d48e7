#include <gtest/gtest.h>

#include "app/Autopilot.h"
#include "app/SimScript.h"

TEST(SimScript, HoldScheduleParsesAndAnswersByTime) {
    std::string err;
    auto holds = SimScript::parseHolds("0.5-2.0,3-4.25", err);
    ASSERT_TRUE(holds) << err;
    SimScript s;
    s.holds = *holds;
    struct Case {
        double t;
        bool held;
    } cases[] = {{0.0, false}, {0.5, true}, {1.99, true}, {2.0, false}, {3.1, true}, {4.25, false}};
    for (auto c : cases) EXPECT_EQ(s.heldAt(c.t), c.held) << c.t;
}

TEST(SimScript, BadPiecesAreRejectedWithTheirText) {
    for (const char* bad : {"3-1", "1", "a-b", "1-2,", "-1-2", ""}) {
        std::string err;
        EXPECT_FALSE(SimScript::parseHolds(bad, err)) << bad;
        EXPECT_FALSE(err.empty());
    }
    std::string err;
    auto act = SimScript::parseAct("3.5:light:LightCross", err);
    ASSERT_TRUE(act);
    EXPECT_DOUBLE_EQ(act->at, 3.5);
    EXPECT_EQ(act->action, "light:LightCross");
    EXPECT_FALSE(SimScript::parseAct("quick", err));
    EXPECT_FALSE(SimScript::parseAct("x:quick", err));
    EXPECT_FALSE(SimScript::parseAct("2:", err));
}

TEST(Autopilot, AimsTheBeamAndKeepsItOffTheGirl) {
    engine::Vec3 sun{0, 5, 0};
    EXPECT_NEAR(Autopilot::aimAngle(sun, {0, -2.5f, 0}), 0, 1e-4);  // straight down
    EXPECT_NEAR(Autopilot::aimAngle(sun, {5, 5, 0}), 90, 1e-4);     // right: counter-clockwise
    EXPECT_NEAR(Autopilot::aimAngle(sun, {-5, 5, 0}), -90, 1e-4);
    EXPECT_NEAR(Autopilot::shortestTurn(170, -170), 20, 1e-4);
    EXPECT_NEAR(Autopilot::shortestTurn(-170, 170), -20, 1e-4);
    EXPECT_TRUE(Autopilot::sweepsOver(-30, 60, 0, 5));  // from -30 to +30 passes 0
    EXPECT_FALSE(Autopilot::sweepsOver(10, 60, 0, 5));  // 10 to 70 stays clear
    EXPECT_TRUE(Autopilot::sweepsOver(30, -60, 0, 5));
}

TEST(Autopilot, WaitsOnTheGirlOnlyUnderHerUmbrella) {
    EXPECT_EQ(Autopilot::idleAngle(170, false), 0);
    EXPECT_GT(Autopilot::idleAngle(40, true), 12);  // down: beside her, on the side it is on
    EXPECT_LT(Autopilot::idleAngle(-3, true), -12);
}

// A dog leaping at her from 5 units is sooner than a knight standing 3 units off; one moving
// away is no sooner than its distance.
TEST(Autopilot, TheCreatureClosingInFastIsTheMostUrgent) {
    engine::Vec3 girl{0, -2.5f, 0};
    float dog = Autopilot::urgency({5, -2.5f, 0}, {-6, 0, 0}, girl);
    float knight = Autopilot::urgency({-3, -2.5f, 0}, {0, 0, 0}, girl);
    float leaving = Autopilot::urgency({2, -2.5f, 0}, {10, 0, 0}, girl);
    EXPECT_LT(dog, knight);
    EXPECT_NEAR(knight, 3, 1e-4);
    EXPECT_NEAR(leaving, 2, 1e-4);
}

// A gear first seen at the feet of the automaton thrown back by its break came from it; a bat
// appearing where a boss stands still (the Father's warps) or a dog called at the edge while the
// wolf tumbles did not.
TEST(Autopilot, OnlyABossTumblingFromItsBreakDropsWhatAppearsBesideIt) {
    struct Case {
        engine::Vec3 creature, boss;
        bool tumbling, dropped;
    } cases[] = {
        {{0.3f, -3, 0}, {0.1f, -3, 0}, true, true},
        {{-1.2f, -2.2f, 0}, {-0.1f, -3, 0}, true, true},
        {{5, 1, 0}, {5, 1, 0}, false, false},
        {{-12, -2.5f, 0}, {1, -2.5f, 0}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Autopilot::droppedBy(c.creature, c.boss, c.tumbling), c.dropped)
            << c.creature.x << "," << c.creature.y;
    }
}
