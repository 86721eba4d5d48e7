#pragma once

#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// The Moon, the last boss. Its eye decides whether the light can hurt it: open, it can; closed or
// showing the boy's eye, it is guarded. It sweeps the sky throwing stars, lulls the sun and the
// girl with its sleep ring, and when nearly spent rains meteors. Every action ends by calling
// move() again, which picks the next one by the life left; the meteor rain loops on its own.
class EnemyMoon : public Enemy {
  public:
    enum class Action { Normal, StarArc, Rolling, ShootingStar, OkukaraStar, Sleep, Meteor };

    static constexpr const char* EYE_OPEN = "SpEyeOpen";
    static constexpr const char* EYE_CLOSE = "SpEyeClose";
    static constexpr const char* EYE_OPEN_BOY = "SpEyeOpenBoy";

    // Below this life (or always in hard mode) the sweeps speed up.
    static constexpr float FAST_BELOW = 70.0f;
    static constexpr float SWEEP_FAST = 1.5f;
    static constexpr float SHOOTING_FAST = 1.3f;
    static constexpr int SHOOTING_STARS = 5;
    static constexpr int SHOOTING_STARS_HARD = 10;
    static constexpr float SLEEP_SWEEP = 1.15f;
    static constexpr float SLEEP_SWEEP_HARD = 1.05f;
    static constexpr float SLEEP_SUN_SECONDS = 3.0f;
    static constexpr float SLEEP_SUN_SECONDS_HARD = 4.0f;
    static constexpr int SLEEP_GIRL_DAMAGE = 15;
    static constexpr int SLEEP_GIRL_DAMAGE_HARD = 29;
    static constexpr int SLEEP_RINGS = 3;
    // What a thrown star or meteor still in the sky takes when the Moon dies: it falls at once,
    // as a meteor does at the end of its flight.
    static constexpr int DISPEL_DAMAGE = 9999;

    engine::GameObject* spEyeOpen = nullptr;
    engine::GameObject* spEyeClose = nullptr;
    engine::GameObject* spEyeOpenBoy = nullptr;
    std::string sleepRing;  // template of the sleep attack's ring
    bool sleepFlg = false;

    void readFields(const engine::FieldReader& r) override;
    void awakeExe() override;
    void move() override;
    void actionCancelCustom(engine::tween::Sequence& seq) override;
    void actionDeadCustom(engine::tween::Sequence& seq) override;

    // The action for the life left now; spends or clears sleepFlg as the middle band says.
    Action chooseAction();
    static const char* actionName(Action a);
    // How fast a sweep plays: x1 normally, faster in hard mode or below FAST_BELOW.
    float sweepSpeed(float fast) const;

    // Shows one eye; the open eye lifts the guard, the closed and the boy's eye set it. Any other
    // name hides them all and leaves the guard as it was.
    void changeImage(const std::string& name);
    void changeSpEyeOpen(engine::tween::Sequence& seq);
    void changeSpEyeClose(engine::tween::Sequence& seq);
    void changeSpEyeOpenBoy(engine::tween::Sequence& seq);
    void createStar(engine::tween::Sequence& seq, engine::Vec3 point);
    void createMeteo(engine::tween::Sequence& seq, engine::Vec3 from, engine::Vec3 to);

  private:
    void keepThrown(Enemy* made);
    void dispelThrown();
    void appendEye(engine::tween::Sequence& seq, const char* name, bool stopParticle);
    void appendAction(Action a, engine::tween::Sequence& seq);
    void actionNormal(engine::tween::Sequence& seq);
    void actionStar(engine::tween::Sequence& seq);
    void actionRolling(engine::tween::Sequence& seq);
    void actionShootingStar(engine::tween::Sequence& seq);
    void actionOkukaraStar(engine::tween::Sequence& seq);
    void actionSleepAttack(engine::tween::Sequence& seq);
    void actionMeteo(engine::tween::Sequence& seq);
    void appendVolley(engine::tween::Sequence& seq);
    // A linear move with the sprites turning once beside it: the arc and the rolling.
    void appendSpinMove(engine::tween::Sequence& seq, engine::Vec3 to);
    void appendSpin(engine::tween::Sequence& seq, float seconds, bool join);
    // Stars on both sides at x 7, 8 (and 9 in hard mode), each a step of dy from the last.
    void appendStarFan(engine::tween::Sequence& seq, float y, float dy);
    void appendSweep(engine::tween::Sequence& seq, float x, float scale, float seconds);
    void releaseSleepRing();
    void lullSunAndGirl();
    void setRootScale(float s);

    std::vector<engine::Ref<Enemy>> thrown_;  // its stars and meteors, while they fly
};
