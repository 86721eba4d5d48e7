#include <set>

#include "BattleRunFixture.h"
#include "battle/Girl.h"
#include "enemies/EnemyMoon.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"

namespace {

constexpr int MOON = 7000;

// Rides on the girl and notes the kinds of every enemy that touches her.
class MoonTouch : public engine::Component, public engine::ContactListener {
  public:
    std::set<std::string> touchedBy;
    void onContactStay(engine::Collider&, engine::Collider& other) override {
        engine::GameObject* o = other.gameObject();
        if (Enemy* e = o ? o->getComponent<Enemy>() : nullptr) touchedBy.insert(e->kindName());
    }
    void onContactExit(engine::Collider&, engine::Collider&) override {}
};

}  // namespace

// The Moon grows five times over the sky as the fight starts; grown, it stands above the road
// and keeps off the girl until its first attack brings it up from below.
TEST_F(BattleRun, TheGrownMoonLeavesTheGirlUntouched) {
    start({trigger("battle_start"), enemy(MOON, 0, 8, 0, 0, false, false, true),
           trigger("moon_appear"), trigger("moon_start"), trigger("marker", 1000)});
    Girl* girl = director()->girl;
    ASSERT_NE(girl, nullptr);
    auto* touch = girl->gameObject()->addComponent<MoonTouch>();
    step(3.5f);  // in over 3 s
    auto found = enemies();
    ASSERT_EQ(found.size(), 1u);
    auto* moon = dynamic_cast<EnemyMoon*>(found[0]);
    ASSERT_NE(moon, nullptr);
    // Through the growth, frame by frame, up to the moment it starts its own loop.
    float biggest = 0;
    while (first("enemy_action", "action", "normal") == nullptr) {
        step(STEP);
        biggest = std::max(biggest, moon->transform().localScale().x);
        ASSERT_TRUE(touch->touchedBy.empty()) << "scale " << moon->transform().localScale().x;
        ASSERT_FALSE(girl->damage);
        ASSERT_LT(moon->transform().localScale().x, 5.01f);
    }
    EXPECT_NEAR(biggest, 5, 0.05f);
    EXPECT_EQ(girl->girlState, Girl::GirlState::Kasa);
}
