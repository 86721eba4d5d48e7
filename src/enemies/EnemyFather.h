#pragma once

#include <string>

#include "enemies/Enemy.h"
#include "enemies/SpritePose.h"

// The master of the mansion. Each move() picks one action by his remaining life: warping about
// and calling bats, a swoop along the girl's line, a thunder strike that stuns the sun, or a
// ring of summoned bats. He waits after each until the light breaks him. He never turns, so his
// points are plain screen points.
class EnemyFather : public Enemy {
  public:
    enum class Action { WarpBat, BindHigh, SunAttack, SummonAndBind };

    static constexpr int WARPS = 5;
    static constexpr float SUN_STUN = 2.0f;
    static constexpr float SUN_STUN_HARD = 3.0f;

    // Set by the sun attack: below half life the next action is the band's special one.
    bool sunAttackFlg = false;

    void awakeExe() override;
    void move() override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;

    // Life left in percent, as the bands read it (32-bit float).
    float lifePer() const;
    // The action for the life left now (draws below half life; reads and clears the flag).
    Action chooseAction();
    static const char* actionName(Action a);

    // His picture for what he is doing: "" standing with the cape spread, "warp" wrapped in it,
    // "swoop" diving, "thunder" calling the bolt down (the hit flash follows the picture).
    void changePose(const std::string& pose);
    const std::string& pose() const { return pose_.current(); }

    // Shrinks away, moves to dest and grows back there.
    void warpPosition(engine::tween::Sequence& seq, engine::Vec3 dest);
    // A warp to a random point beside the girl's middle; returns the point.
    engine::Vec3 warp(engine::tween::Sequence& seq);
    // a in [min, min + middle) or, one time in two, a draw in [middle, max).
    int randomX(int min, int middle, int max);

  private:
    void appendAction(Action a, engine::tween::Sequence& seq);
    void actionWarpBat(engine::tween::Sequence& seq);
    void actionBindHigh(engine::tween::Sequence& seq);
    void actionSunAttack(engine::tween::Sequence& seq);
    void actionSummonAndBind(engine::tween::Sequence& seq);
    void appendSettle(engine::tween::Sequence& seq);
    void appendSummonHop(engine::tween::Sequence& seq, EventEnemy::EnemyId id, engine::Vec3 at);
    void appendPose(engine::tween::Sequence& seq, const char* pose);
    void strikeSun();

    SpritePose pose_;
};
