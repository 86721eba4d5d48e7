#include <gtest/gtest.h>

#include "EnemyWorld.h"

using namespace enemytest;
using State = Enemy::EnemyState;

namespace {

class EnemyBindTest : public EnemyWorld {
  protected:
    engine::Transform* girlParent() const { return battle.girl->transform().parent(); }
    // Down, as she is whenever an enemy binds her (her walk no longer moves her).
    void knockDown() {
        frames(1);
        girl->switchNormal();
    }
    // A bat beside her that has just taken her up; `lost` turns true if the carry-off ends.
    Enemy* batCarryingHer(bool& lost) {
        Enemy* bat = make("EnemyBat", {1, -3, 0});
        frames(6);
        knockDown();
        bat->actionGirlBind();
        bat->getSeqMove()->appendCallback([&lost] { lost = true; });
        return bat;
    }
};

}  // namespace

TEST_F(EnemyBindTest, BreakWhileCarryingReleasesHerAndStartsOver) {
    Enemy* bat = make("EnemyBat", {6, 1, 0});
    bat->breakDamage = 10;
    bat->move();
    seconds(5.2f);  // it has reached her
    knockDown();
    bat->actionGirlBind();
    bool lost = false;
    bat->getSeqMove()->appendCallback([&lost] { lost = true; });
    EXPECT_EQ(bat->enemyState, State::GirlBind);
    EXPECT_EQ(girlParent(), &bat->transform());
    auto carry = bat->getSeqMove();
    seconds(1);
    float carriedX = battle.girl->transform().position().x;
    EXPECT_GT(carriedX, GIRL_AT.x + 0.5f);  // carried back the way it came
    bat->addDamage(10);
    frames(1);
    EXPECT_EQ(bat->enemyState, State::Cancel);
    EXPECT_EQ(girlParent(), &battle.director->transform());
    EXPECT_EQ(battle.releases, 1);
    EXPECT_FALSE(carry->isActive());
    EXPECT_FLOAT_EQ(battle.girl->transform().position().x,
                    carriedX);  // left where she was
    seconds(1.1f);
    EXPECT_EQ(bat->enemyState, State::Normal);
    ASSERT_NE(bat->getSeqMove(), carry);
    EXPECT_TRUE(bat->getSeqMove()->isPlaying());
    seconds(5);
    EXPECT_NEAR(bat->transform().position().x, 1, 1e-3);  // at her side again
    EXPECT_FALSE(lost);
    EXPECT_EQ(states(bat->uid), (std::vector<std::string>{"GirlBind", "Cancel", "Normal"}));
}

TEST_F(EnemyBindTest, KillingTheCarrierSavesHerEvenNearTheEndOfTheCarry) {
    bool lost = false;
    Enemy* bat = batCarryingHer(lost);
    seconds(9.5f);  // half a second before the carry-off would complete
    bat->addDamage(999999);
    frames(1);
    EXPECT_EQ(bat->enemyState, State::Dead);
    EXPECT_EQ(girlParent(), &battle.director->transform());
    seconds(2);
    EXPECT_FALSE(lost);
    EXPECT_EQ(battle.layer->transform().childCount(), 0);
    EXPECT_EQ(girlParent(),
              &battle.director->transform());  // she did not go with it
}

// A creature that leaves while carrying her puts her down first: she must not go with it.
TEST_F(EnemyBindTest, ACarrierThatLeavesLetsHerGoAndDropsNothing) {
    bool lost = false;
    Enemy* bat = batCarryingHer(lost);
    seconds(1);
    bat->leave();
    frames(1);
    EXPECT_EQ(girlParent(), &battle.director->transform());
    EXPECT_EQ(battle.releases, 1);
    EXPECT_EQ(battle.layer->transform().childCount(), 0);
    seconds(10);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(battle.drops.empty());
}

TEST_F(EnemyBindTest, CarryOffLengthsPerKind) {
    for (const CarryOff& c :
         {CarryOff{"EnemyBat", false, 10, 1}, CarryOff{"EnemyAkuma", false, 20, 1},
          CarryOff{"EnemyAkuma", true, 10, 1}, CarryOff{"EnemyButler", false, 5, 1},
          CarryOff{"EnemyButler", true, 5, 1.3f}, CarryOff{"EnemyBatfat", true, 10, 2},
          CarryOff{"EnemyKnight", false, 10, 1}, CarryOff{"EnemyKnight", true, 10, 1.5f}}) {
        expectCarryOff(c);
    }
}

TEST_F(EnemyBindTest, OnlyANormalEnemyCanBind) {
    Enemy* en = make("EnemyBat", {3, -3, 0});
    EXPECT_TRUE(en->canBind());
    for (State s : {State::GirlBind, State::Cancel, State::Dead}) {
        en->enemyState = s;
        EXPECT_FALSE(en->canBind());
    }
}

TEST_F(EnemyBindTest, KnightDragsHerAlongItsOwnGround) {
    Enemy* knight = make("EnemyKnight", {6, -3, 0});
    knight->move();
    seconds(5.1f);
    knight->actionGirlBind();
    seconds(10.1f);
    EXPECT_NEAR(knight->transform().position().x, -10,
                1e-3);  // past her, off the far side
    EXPECT_NEAR(knight->transform().position().y, -3, 1e-3);
}

namespace {

// A bat that has flown at her, with the fight on, until it binds her.
class EnemyBindWithGirlTest : public EnemyBindTest {
  protected:
    Enemy* bindingBat() {
        data.gameManager().battleFlg = true;
        Enemy* bat = make("EnemyBat", {6, 1, 0});
        bat->move();
        for (int i = 0; i < 20 * 60 && girl->girlState != Girl::GirlState::Bind; ++i) frames(1);
        return bat;
    }
};

}  // namespace

TEST_F(EnemyBindWithGirlTest, HerContactBindsAndABreakSendsHerBack) {
    Enemy* bat = bindingBat();
    ASSERT_EQ(girl->girlState, Girl::GirlState::Bind);
    EXPECT_EQ(bat->enemyState, State::GirlBind);
    EXPECT_EQ(girlParent(), &bat->transform());
    seconds(2);
    bat->breakDamage = 1;
    bat->addDamage(1);
    frames(1);
    EXPECT_EQ(girl->girlState, Girl::GirlState::BindCancel);
    EXPECT_TRUE(girl->enemyBind.expired());
    // Once the knocked-back bat has let go of her she runs back and is down again.
    int frame = 0;
    while (girl->girlState != Girl::GirlState::Normal && ++frame < 3 * 60) frames(1);
    EXPECT_EQ(girl->girlState, Girl::GirlState::Normal);
    EXPECT_NEAR(girl->transform().position().x, GIRL_AT.x, 1e-3);
    EXPECT_FALSE(girl->bindDead);
}

TEST_F(EnemyBindWithGirlTest, KillingTheCarrierJustBeforeTheEndStillSavesHer) {
    Enemy* bat = bindingBat();
    ASSERT_EQ(girl->girlState, Girl::GirlState::Bind);
    seconds(9.6f);  // the carry-off takes 10 s; the death hop 1 s
    bat->addDamage(999999);
    frames(1);
    seconds(2);
    EXPECT_FALSE(girl->bindDead);
    EXPECT_NE(girl->girlState, Girl::GirlState::Dead);
    EXPECT_EQ(girlParent(), &battle.director->transform());
}

TEST_F(EnemyBindWithGirlTest, ACompletedCarryOffLosesHer) {
    bindingBat();
    ASSERT_EQ(girl->girlState, Girl::GirlState::Bind);
    seconds(10.2f);
    EXPECT_TRUE(girl->bindDead);
    EXPECT_EQ(girl->girlState, Girl::GirlState::Dead);
}

TEST_F(EnemyBindWithGirlTest, TheCarriedGirlMovesWithHerCarrier) {
    Enemy* bat = bindingBat();
    ASSERT_EQ(girl->girlState, Girl::GirlState::Bind);
    engine::Vec3 start = girl->transform().position();
    engine::Vec3 offset = start - bat->transform().position();
    for (float step : {1.0f, 2.0f, 3.0f}) {
        seconds(step);
        engine::Vec3 at = girl->transform().position();
        engine::Vec3 carrier = bat->transform().position();
        EXPECT_NEAR(at.x - carrier.x, offset.x, 1e-3) << step;
        EXPECT_NEAR(at.y - carrier.y, offset.y, 1e-3) << step;
    }
    // Carried well away from where she was bound, then released: she is freed out there.
    engine::Vec3 far = girl->transform().position();
    EXPECT_GT(std::abs(far.x - start.x) + std::abs(far.y - start.y), 2.0f);
    bat->breakDamage = 1;
    bat->addDamage(1);
    frames(1);
    EXPECT_NEAR(girl->transform().position().x, far.x, 0.05f);
    EXPECT_NEAR(girl->transform().position().y, far.y, 0.05f);
}

TEST_F(EnemyBindWithGirlTest, ASlowerCreatureStillOnHerBindsHerOnceTheQuickBinderIsGone) {
    data.gameManager().battleFlg = true;
    // A dog (3 s) and a bat (5 s) both lie on her; the dog binds first and is killed.
    Enemy* dog = make("EnemyDog", {GIRL_AT.x + 1, GIRL_AT.y, 0});
    Enemy* bat = make("EnemyBat", {GIRL_AT.x - 1, -3, 0});
    for (int i = 0; i < 10 * 60 && girl->girlState != Girl::GirlState::Bind; ++i) frames(1);
    ASSERT_EQ(dog->enemyState, State::GirlBind);
    dog->addDamage(9999);
    for (int i = 0; i < 10 * 60 && bat->enemyState != State::GirlBind; ++i) frames(1);
    EXPECT_EQ(bat->enemyState, State::GirlBind)
        << "the bat takes her; she is not left down for good";
}
