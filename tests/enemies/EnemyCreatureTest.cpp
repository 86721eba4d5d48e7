#include <gtest/gtest.h>

#include <cmath>

#include "EnemyWorld.h"
#include "enemies/EnemyHasami.h"
#include "enemies/EnemyMeteor.h"
#include "enemies/EnemySoul.h"
#include "enemies/EnemyZombie.h"

using namespace enemytest;
using engine::Vec3;

namespace {

class EnemyCreatureTest : public EnemyWorld {
  protected:
    void expectNear(Vec3 got, Vec3 want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 0.02f) << what;
        EXPECT_NEAR(got.y, want.y, 0.02f) << what;
    }
    int actions(int uid, const std::string& action) const {
        int n = 0;
        for (const auto& l : lines("enemy_action")) {
            if (l["uid"] == uid && l["action"] == action) ++n;
        }
        return n;
    }
};

struct PathCase {
    const char* kind;
    Vec3 from;
    float rotation;  // of the root, before it starts
    float seconds;   // its whole path, and a little
    Vec3 end;
};

}  // namespace

// The girl stands at (0, -2.5): zombies and souls end one and a half unit short on their own side,
// stars on her (the scissors, which go away at the end, are below).
TEST_F(EnemyCreatureTest, PathsEndWhereTheyShouldFromBothSides) {
    const float gy = GIRL_AT.y;
    const PathCase cases[] = {
        // 8 steps: 7 of them, then the last move to (+-1, girl y).
        {"EnemyZombie", {8, -5, 0}, 0, 0.5f + 1 + 0.3f + 7 * 1.5f + 1 + 0.3f, {1, gy, 0}},
        {"EnemyZombie", {-8, -5, 0}, 0, 0.5f + 1 + 0.3f + 7 * 1.5f + 1 + 0.3f, {-1, gy, 0}},
        // Within a step of her: only the last move.
        {"EnemyZombie", {0.5f, -5, 0}, 0, 0.5f + 1 + 0.3f + 1 + 0.3f, {1, gy, 0}},
        {"EnemySoulRed", {6, 1, 0}, 0, 1 + 3.5f + 0.3f, {0.5f, gy, 0}},
        {"EnemySoulRed", {-6, 1, 0}, 0, 1 + 3.5f + 0.3f, {-0.5f, gy, 0}},
        {"EnemyStar", {6, 3, 0}, 0, 1 + 0.2f + 0.5f + 2 + 0.3f, GIRL_AT},
        {"EnemyStar", {-6, 3, 0}, 0, 1 + 0.2f + 0.5f + 2 + 0.3f, GIRL_AT},
    };
    for (const PathCase& c : cases) {
        Enemy* en = make(c.kind, c.from);
        ASSERT_NE(en, nullptr) << c.kind;
        en->transform().setLocalRotation(c.rotation);
        en->move();
        seconds(c.seconds);
        expectNear(en->transform().position(), c.end,
                   std::string(c.kind) + " from x " + std::to_string(c.from.x));
        EXPECT_TRUE(!en->seqMove || en->seqMove->isComplete()) << c.kind;
        e.destroy(en->gameObject());
        frames(1);
    }
}

// Ten cycles of 9.6 s each along their own axis, whichever way they point, end where they began
// (below the screen, where the witch puts them); then they go: no death, no drop, an empty layer.
TEST_F(EnemyCreatureTest, ScissorsEndTheirTenCyclesWhereTheyBeganAndLeave) {
    struct {
        Vec3 from;
        float rotation;
    } cases[] = {{{3, -9, 0}, 0}, {{-9, 2, 0}, -90}, {{-15, -10, 0}, -45}};
    for (const auto& c : cases) {
        auto* h = make<EnemyHasami>("EnemyHasami", c.from);
        h->transform().setLocalRotation(c.rotation);
        const int uid = h->uid;
        engine::Ref<engine::GameObject> self = h->gameObject()->ref();
        h->move();
        seconds(EnemyHasami::CYCLES * 9.6f - 0.2f);
        ASSERT_NE(self.get(), nullptr) << "rotation " << c.rotation;
        expectNear(h->transform().position(), c.from, "rotation " + std::to_string(c.rotation));
        seconds(0.4f);
        EXPECT_EQ(self.get(), nullptr) << "rotation " << c.rotation;
        EXPECT_EQ(actions(uid, "leave"), 1);
        EXPECT_TRUE(states(uid).empty() || states(uid).back() != "Dead");
    }
    EXPECT_TRUE(battle.drops.empty());
    EXPECT_EQ(battle.deleteSounds, 0);
    EXPECT_EQ(battle.layer->transform().childCount(), 0);
}

TEST_F(EnemyCreatureTest, ScissorsTravelAlongTheirOwnAxis) {
    auto* h = make<EnemyHasami>("EnemyHasami", {-9, 2, 0});
    h->transform().setLocalRotation(-90);  // pointing right
    h->move();
    seconds(0.5f);
    expectNear(h->transform().position(), {5, 2, 0}, "first thrust");
}

TEST_F(EnemyCreatureTest, ZombieStepCountComesFromWhereTheGirlReallyStands) {
    struct {
        float x;
        int steps;
    } cases[] = {{8, 8}, {-8, 8}, {3.7f, 3}, {0.5f, 0}, {-1, 1}};
    for (auto c : cases) {
        auto* z = make<EnemyZombie>("EnemyZombie", {c.x, -5, 0});
        EXPECT_EQ(z->stepCount(), c.steps) << "from x " << c.x;
        e.destroy(z->gameObject());
    }
    // Against the design's default place for her, x = 8 is eleven steps.
    data.gameSettings().GIRL_POSITION = {-3.3f, 0, 0};
    auto* z = make<EnemyZombie>("EnemyZombie", {8, -5, 0});
    EXPECT_EQ(z->stepCount(), 11);
}

TEST_F(EnemyCreatureTest, ADeadZombieLeavesOneSoulOrThreeInHardMode) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        battle.created.clear();
        auto* z = make<EnemyZombie>("EnemyZombie", {4, GIRL_AT.y, 0});
        seconds(0.2f);
        z->addDamage(99999);
        seconds(1.2f);
        std::vector<EventEnemy::EnemyId> souls(hard ? 3 : 1, EventEnemy::EnemyId::Soul);
        EXPECT_EQ(battle.created, souls) << (hard ? "hard" : "normal");
    }
    // The souls were traced as they came and set off wandering.
    EXPECT_EQ(lines("enemy").size(), 4u);
    int wanders = 0;
    for (const auto& l : lines("enemy_action")) wanders += l["action"] == "wander";
    EXPECT_EQ(wanders, 4);
}

TEST_F(EnemyCreatureTest, ScissorsCutTheSunOnlyWhileAlive) {
    auto* alive = make<EnemyHasami>("EnemyHasami", {3, -9, 0});
    alive->move();
    seconds(3.2f);  // past the first cut
    EXPECT_EQ(battle.sunDamage, std::vector<float>{3.0f});
    EXPECT_EQ(battle.damageSounds, 1);

    auto* dead = make<EnemyHasami>("EnemyHasami", {-3, -9, 0});
    dead->move();
    alive->seqMove->kill();
    seconds(2.5f);
    dead->addDamage(99999);  // it dies half a second before its cut, still on its way out
    seconds(0.7f);
    EXPECT_EQ(dead->hp, 0);
    EXPECT_EQ(battle.sunDamage.size(), 1u);
    EXPECT_EQ(battle.damageSounds, 1);
}

TEST_F(EnemyCreatureTest, AMeteorDiesAndDropsAtItsTarget) {
    auto* m = make<EnemyMeteor>("EnemyMeteo", {8, 4, 0});
    m->dest = {2, -1, 0};
    m->dropMoonPer = 0;
    int uid = m->uid;
    m->move();
    seconds(10.7f);
    EXPECT_EQ(states(uid).back(), "Dead");
    ASSERT_EQ(battle.drops.size(), 1u);
    EXPECT_EQ(battle.drops[0].first, "money");
    EXPECT_EQ(battle.drops[0].second, m->dropMoney);
    expectNear(battle.dropAt[0], {2, -1, 0}, "drop");
    EXPECT_EQ(battle.cameraShakes, 1);
    EXPECT_EQ(battle.deleteSounds, 1);
    EXPECT_EQ(actions(uid, "fall"), 1);
}

TEST_F(EnemyCreatureTest, AnAttackingSoulRisesThenFliesAtHerWithThreeSecondsOfDanger) {
    auto* s = make<EnemySoul>("EnemySoulRed", {6, -1, 0});
    ASSERT_TRUE(s->attack);
    s->dangerMax = 7;
    s->move();
    EXPECT_FLOAT_EQ(s->dangerMax, 3.0f);
    seconds(1.0f);
    expectNear(s->transform().position(), {6, 1, 0}, "risen");
    EXPECT_EQ(actions(s->uid, "attack"), 1);
}

TEST_F(EnemyCreatureTest, AWanderingSoulKeepsToItsTwoBands) {
    auto* s = make<EnemySoul>("EnemySoul", {2, -2.5f, 0});
    ASSERT_FALSE(s->attack);
    random.asked.clear();
    s->move();
    std::vector<float> ys;
    for (int i = 0; i < 8; ++i) {
        seconds(1.0f);
        ys.push_back(s->transform().position().y);
    }
    // The first target stays beside it, then anywhere across; high above her four times, then
    // anywhere up and down.
    ASSERT_GE(random.asked.size(), 16u);
    using R = std::pair<int, int>;
    EXPECT_EQ(random.asked[0], R(-1, 1));
    for (int i = 0; i < 8; ++i) {
        if (i > 0) {
            EXPECT_EQ(random.asked[2 * i], R(-9, 9)) << i;
        }
        EXPECT_EQ(random.asked[2 * i + 1], i < 4 ? R(0, 3) : R(-3, 3)) << i;
    }
    // The wander, made after the rise, sets the position: the first landing is in the high band.
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(ys[i], -0.02f) << i;
        EXPECT_LE(ys[i], 2.02f) << i;
    }
    EXPECT_GE(s->moveCnt, 8);
}
