#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/EnemyMoon.h"

using namespace enemytest;

namespace {

class EnemyMoonTest : public EnemyWorld {
  protected:
    std::string shownEye(EnemyMoon* m) const {
        std::string out;
        for (auto* eye : {m->spEyeOpen, m->spEyeClose, m->spEyeOpenBoy}) {
            if (eye && eye->activeSelf()) out += eye->name();
        }
        return out;
    }
};

}  // namespace

TEST_F(EnemyMoonTest, WakesWithItsEyeClosedAndGuarded) {
    auto* moon = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
    ASSERT_NE(moon->spEyeOpen, nullptr);
    ASSERT_NE(moon->spEyeClose, nullptr);
    ASSERT_NE(moon->spEyeOpenBoy, nullptr);
    EXPECT_EQ(shownEye(moon), "SpEyeClose");
    EXPECT_TRUE(moon->guardFlag);
    EXPECT_FALSE(moon->isApplyDamage());
}

TEST_F(EnemyMoonTest, EyePicturesSetTheGuard) {
    struct Case {
        const char* name;
        bool guardBefore;
        const char* shown;
        bool guard;
    };
    for (Case c : {Case{"SpEyeOpen", true, "SpEyeOpen", false},
                   Case{"SpEyeClose", false, "SpEyeClose", true},
                   Case{"SpEyeOpenBoy", false, "SpEyeOpenBoy", true}, Case{"Wink", true, "", true},
                   Case{"Wink", false, "", false}}) {
        auto* moon = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
        moon->guardFlag = c.guardBefore;
        moon->changeImage(c.name);
        EXPECT_EQ(shownEye(moon), c.shown) << c.name;
        EXPECT_EQ(moon->guardFlag, c.guard) << c.name;
    }
}

TEST_F(EnemyMoonTest, EyeStepsRunInTheTriggersSequenceAndClosingStopsTheSparks) {
    auto* moon = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
    frames(1);
    auto seq = tweens.sequence();
    seq->appendInterval(0.5f);
    moon->changeSpEyeOpen(*seq);
    seq->appendInterval(0.5f);
    moon->changeSpEyeOpenBoy(*seq);
    seq->appendInterval(0.5f);
    moon->changeSpEyeClose(*seq);
    frames(1);
    EXPECT_TRUE(moon->guardFlag);  // nothing until the step comes
    seconds(0.6f);
    EXPECT_FALSE(moon->guardFlag);
    moon->damageAction();
    EXPECT_TRUE(moon->damageParticle->isEmitting());
    seconds(0.5f);
    EXPECT_EQ(shownEye(moon), "SpEyeOpenBoy");
    EXPECT_TRUE(moon->guardFlag);
    seconds(0.5f);
    EXPECT_EQ(shownEye(moon), "SpEyeClose");
    EXPECT_FALSE(moon->damageParticle->isEmitting());
}

TEST_F(EnemyMoonTest, AnEyeStepForAMoonThatIsGoneDoesNothing) {
    auto* moon = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
    auto seq = tweens.sequence();
    seq->appendInterval(0.2f);
    moon->changeSpEyeOpen(*seq);
    e.destroy(moon->gameObject());
    seconds(0.5f);
    EXPECT_TRUE(seq->isComplete());
}

TEST_F(EnemyMoonTest, ItsBreakSinksItBelowTheScreen) {
    auto* moon = make<EnemyMoon>("EnemyMoon", {2, 1, 0});
    moon->changeImage("SpEyeOpen");
    frames(6);
    moon->breakDamage = 10;
    moon->addDamage(10);
    frames(1);
    seconds(0.55f);
    EXPECT_LT(moon->transform().position().y,
              0.5f);  // sinking, not knocked sideways
    EXPECT_NEAR(moon->transform().position().x, 2, 1e-3);
}
