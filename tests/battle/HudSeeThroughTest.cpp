/*
 * Checks in a running battle that the pause button turns see-through while a bat is behind it. The
 * bat is sent in, the button's image must fade while the button stays pressable, and once the bat
 * is destroyed the image must be opaque again.
 */
#include "BattleRunFixture.h"
#include "battle/HudSeeThrough.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace {
constexpr int BAT = 2;
constexpr int STRONG = 1000000;  // life no beam takes in the test's few seconds
}  // namespace

TEST_F(BattleRun, PauseButtonSeesThroughToACreatureBehindIt) {
    start({trigger("battle_start"), enemy(BAT, -8, 3, 0.1f, STRONG, false, false),
           trigger("marker", 1000)});
    engine::Button* pause = director()->btnMenu;
    auto* image = pause->gameObject()->getComponent<engine::Image>();
    auto* see = pause->gameObject()->getComponent<HudSeeThrough>();
    ASSERT_NE(see, nullptr);
    step(1.0f);
    ASSERT_TRUE(pause->gameObject()->activeInHierarchy());
    EXPECT_TRUE(see->creatureBehind());
    EXPECT_FLOAT_EQ(image->color().a, HudSeeThrough::SEE_THROUGH_ALPHA);
    EXPECT_TRUE(pause->interactable());

    // The bat outlasts the beam, so destroying it is what clears the spot.
    for (Enemy* e : enemies()) rt->engine().destroy(e->gameObject());
    step(1.0f);
    EXPECT_FALSE(see->creatureBehind());
    EXPECT_FLOAT_EQ(image->color().a, 1);
}
