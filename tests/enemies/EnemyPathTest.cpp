#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "EnemyWorld.h"
#include "enemies/EnemyKinds.h"

using namespace enemytest;

namespace {

class EnemyPathTest : public EnemyWorld {
  protected:
    // Plays the kind's move() from a start and reports whether it met her collider.
    bool reachesHer(const std::string& kind, engine::Vec3 from, int hp = -1, float limit = 12.0f) {
        Enemy* en = make(kind, from);
        if (!en) return false;
        if (hp >= 0) en->hp = hp;
        en->move();
        for (float t = 0; t < limit; t += 0.1f) {
            seconds(0.1f);
            if (touches->touchedBy.count(en->uid)) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(EnemyPathTest, EveryKindEndsTouchingTheGirl) {
    // Every template the timeline can name (the pumpkin never moves and has no id).
    std::set<std::string> kinds;
    for (const EnemyKind& k : EnemyKinds::all()) {
        kinds.insert(std::filesystem::path(k.templatePath).filename().string());
    }
    EXPECT_EQ(kinds.size(), 20u);
    // Not meant to: scissors cut the sun along their own axis, a meteor falls on the point its
    // creator gives it, the soul a zombie leaves only wanders, and the witch keeps to her warp
    // line and fights through what she calls.
    for (const char* never : {"EnemyHasami", "EnemyMeteo", "EnemySoul", "EnemyMajo"})
        kinds.erase(never);
    for (const std::string& kind : kinds) {
        // The slow ones: the father's warp with bats settles on her line after about 16 s, a
        // zombie from the edge takes eight shuffling steps (about 13 s).
        float limit = kind == "EnemyFather" || kind == "EnemyZombie" ? 20.0f : 12.0f;
        for (engine::Vec3 from : {engine::Vec3{8.5f, 1, 0}, engine::Vec3{-8.5f, -4, 0}}) {
            EXPECT_TRUE(reachesHer(kind, from, -1, limit)) << kind << " from x " << from.x;
        }
    }
}

TEST_F(EnemyPathTest, TheDemonsRollAndTheHardButlerReachHerToo) {
    for (int side : {0, 1}) {
        random.script = {side};
        EXPECT_TRUE(reachesHer("EnemyAkuma", {0, 0, 0}, 100)) << "roll from side " << side;
    }
    data.gameManager().modeHard = true;
    EXPECT_TRUE(reachesHer("EnemyButler", {0, -10, 0}));
    EXPECT_TRUE(reachesHer("EnemyAkuma", {0, 0, 0}, 100));
}
