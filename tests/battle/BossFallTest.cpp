#include "BattleRunFixture.h"
#include "battle/SoundController.h"
#include "battle/fx/BossFall.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace {

constexpr int AKUMA = 1;
constexpr int BAT = 2;

int objectsNamed(engine::Engine& e, const std::string& name) {
    int n = 0;
    for (const auto& o : e.objects()) {
        if (!o->isDestroyed() && o->name() == name) ++n;
    }
    return n;
}

}  // namespace

// The boss's fall: one burst where it died, its music stopped, the victory phrase after the
// boom, the camera shaken and back home; it falls once however long its death takes.
TEST_F(BattleRun, ABossFallsOnceWithItsBurstShakeAndVictoryPhrase) {
    start({enemy(AKUMA, 3, 0, 0.5f, 5, false, false, true), story("c01_001", 30)});
    step(0.5f);
    MainController* d = director();
    Enemy* boss = d->currentBoss();
    ASSERT_NE(boss, nullptr);
    SoundController* sound = d->soundController;
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->bgmStage01->isPlaying());
    boss->addDamage(999);
    step(0.1f);
    ASSERT_EQ(boss->enemyState, Enemy::EnemyState::Dead);
    EXPECT_EQ(d->bossesFallen(), 1);
    EXPECT_EQ(objectsNamed(rt->engine(), "BossBurst"), 1);
    EXPECT_FALSE(sound->bgmStage01->isPlaying());
    EXPECT_TRUE(sound->seBossDeath->isPlaying());
    step(BossFall::VICTORY_DELAY + 0.1f);
    EXPECT_TRUE(sound->jingleVictory->isPlaying());
    step(2);
    EXPECT_EQ(d->bossesFallen(), 1);
    engine::Vec3 camera = d->mainCamera->transform().position();
    EXPECT_NEAR(camera.x, 0, 1e-4);
    EXPECT_NEAR(camera.y, 0, 1e-4);
    EXPECT_EQ(objectsNamed(rt->engine(), "BossBurst"), 0);  // gone when its parts are done
}

// A creature's death is not a boss's fall.
TEST_F(BattleRun, ACreatureDeathIsNoBossFall) {
    start({enemy(BAT, 3, 0, 0.5f, 5, false, false), story("c01_001", 30)});
    step(0.5f);
    ASSERT_EQ(enemies().size(), 1u);
    enemies()[0]->addDamage(999);
    step(0.5f);
    EXPECT_EQ(director()->bossesFallen(), 0);
    EXPECT_EQ(objectsNamed(rt->engine(), "BossBurst"), 0);
    EXPECT_TRUE(director()->soundController->bgmStage01->isPlaying());
}
