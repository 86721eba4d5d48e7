/*
 * Checks how the dog, snake and gear go for the girl: where their moves end and how long they
 * last, how a broken dog comes back, and how they carry her off. A test makes an enemy from its
 * template, calls move() to build a tween sequence, steps the world in 1/60 s frames and reads the
 * position. Hard mode sits in shared game data, so it has to be set before move(). Cases in a loop
 * share one world, and tweens.killAll() keeps a finished enemy from moving on into the next case.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"

using namespace enemytest;
using engine::Vec3;

namespace {

class EnemySummonedTest : public EnemyWorld {
  protected:
    Vec3 at(Enemy* en) const { return en->transform().position(); }
};

}  // namespace

TEST_F(EnemySummonedTest, PathsEndWhereTheyShouldFromBothSides) {
    struct Case {
        const char* kind;
        Vec3 from;
        bool hard;
        float seconds;  // the whole move at its speed
        Vec3 end;
    };
    const float gy = GIRL_AT.y;
    for (const Case& c : {
             // Dogs trot in from x = +-10 on her line and pounce to one unit short of her.
             Case{"EnemyDog", {12, gy, 0}, false, 2.5f, {1, gy, 0}},
             Case{"EnemyDog", {-12, gy, 0}, false, 2.5f, {-1, gy, 0}},
             Case{"EnemyDog", {-12, gy, 0}, true, 2.3f, {-1, gy, 0}},
             // Snakes surge 6 units in, then strike.
             Case{"EnemySnake", {9, gy, 0}, false, 4.5f, {1, gy, 0}},
             Case{"EnemySnake", {-9, gy, 0}, false, 4.5f, {-1, gy, 0}},
             Case{"EnemySnake", {-9, gy, 0}, true, 3.6f, {-1, gy, 0}},
             // Gears bounce to the floor, roll at her and grind there for 5 s.
             Case{"EnemyGear", {8, 1, 0}, false, 1 + 3 + 5, GIRL_AT},
             Case{"EnemyGear", {-8, -4, 0}, false, 1 + 3 + 5, GIRL_AT},
             Case{"EnemyGear", {-8, -4, 0}, true, 1 + 2.5f + 5, GIRL_AT},
         }) {
        data.gameManager().modeHard = c.hard;
        Enemy* en = make(c.kind, c.from);
        ASSERT_NE(en, nullptr) << c.kind;
        en->move();
        auto seq = en->getSeqMove();
        // duration() is unscaled sequence time; dividing it by timeScale() gives the seconds that
        // pass on stage, so a faster hard mode shows up here.
        EXPECT_NEAR(seq->duration() / seq->timeScale(), c.seconds, 1e-4) << c.kind << c.from.x;
        seconds(c.seconds + 0.05f);
        EXPECT_NEAR(at(en).x, c.end.x, 1e-3) << c.kind << " from " << c.from.x;
        EXPECT_NEAR(at(en).y, c.end.y, 1e-3) << c.kind << " from " << c.from.x;
        tweens.killAll();
    }
}

TEST_F(EnemySummonedTest, DogStartsAtItsEdgeAndLeansIntoThePounce) {
    Enemy* dog = make("EnemyDog", {12, 0, 0});
    dog->move();
    EXPECT_FLOAT_EQ(at(dog).x, 10);
    EXPECT_FLOAT_EQ(at(dog).y, GIRL_AT.y);
    EXPECT_EQ(dog->dire, -1);
    seconds(1.0f);
    EXPECT_NEAR(at(dog).x, 7, 1e-3);
    seconds(1.55f);
    // Read at 2.55 s, just past the end of the 2.5 s move, while the lean is still held: -30 x -1
    // = 30.
    EXPECT_NEAR(dog->sprites->transform().localRotation(), 30, 1e-3);  // -30 x facing
}

TEST_F(EnemySummonedTest, ABrokenDogIsThrownToItsSideAndComesBackFromThere) {
    for (float x : {3.0f, -3.0f}) {
        Enemy* dog = make("EnemyDog", {x, GIRL_AT.y, 0});
        frames(1);  // started
        dog->actionCancel();
        seconds(1.45f);  // hop, throw, straighten (the fresh move() is 0.05 s away)
        EXPECT_NEAR(at(dog).x, x > 0 ? 10 : -10, 1e-3);
        EXPECT_NEAR(at(dog).y, -3, 1e-3);
        // Goes about 0.05 s into the fresh move(), so the facing has been set anew while the dog
        // is still within half a unit of its edge.
        seconds(0.1f);
        EXPECT_EQ(dog->dire, x > 0 ? -1 : 1);
        EXPECT_NEAR(at(dog).x, x > 0 ? 10 : -10, 0.5);  // setting off from there
        tweens.killAll();
    }
}

TEST_F(EnemySummonedTest, GearBouncesOneUnitBackToTheFloorThenRollsAtHer) {
    struct Case {
        Vec3 from;
        float landX;  // one unit back toward its own edge
    };
    for (Case c : {Case{{8, 1, 0}, 9}, Case{{-8, -4, 0}, -9}}) {
        Enemy* gear = make("EnemyGear", c.from);
        // Emptied so that index 0 is the first range move() asks for, not one left from the case
        // before.
        random.asked.clear();
        gear->move();
        EXPECT_EQ(random.asked.at(0), std::make_pair(3, 5));  // a height of 3 or 4
        seconds(0.5f);
        seconds(0.5f);
        EXPECT_NEAR(at(gear).x, c.landX, 1e-3);
        EXPECT_NEAR(at(gear).y, -3, 1e-3);
        seconds(3.0f);
        EXPECT_NEAR(at(gear).x, GIRL_AT.x, 1e-3);
        tweens.killAll();
    }
}

TEST_F(EnemySummonedTest, CarryOffLengthsPerKind) {
    // The lengths are unscaled: the hard gear still has a 5 s sequence but plays it at 1.5, about
    // 3.3 s on stage.
    for (const CarryOff& c :
         {CarryOff{"EnemyDog", false, 5, 1}, CarryOff{"EnemySnake", false, 10, 1},
          CarryOff{"EnemyGear", false, 5, 1}, CarryOff{"EnemyGear", true, 5, 1.5f}}) {
        expectCarryOff(c);
    }
}

TEST_F(EnemySummonedTest, EachMoveIsTracedAsAnAction) {
    for (const char* kind : {"EnemyDog", "EnemySnake", "EnemyGear"}) {
        Enemy* en = make(kind, {5, 0, 0});
        en->move();
        // No frame runs in this loop, so the last line of the shared trace belongs to the enemy
        // just moved.
        auto acts = lines("enemy_action");
        ASSERT_FALSE(acts.empty());
        EXPECT_EQ(acts.back()["uid"], en->uid) << kind;
        EXPECT_TRUE(acts.back()["action"].is_string());
    }
}
