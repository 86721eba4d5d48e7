#pragma once

#include "enemies/Enemy.h"
#include "enemies/SpritePose.h"

// The wolf: runs in along the ground, leaps over the girl with a spin to charge her from behind,
// and calls its dogs from both edges. Each move() builds one action chosen by its life; then it
// waits beside her until a break sends it in again.
class EnemyWolfBoss : public Enemy {
  public:
    static constexpr float FIRST_WAIT = 2.0f;
    static constexpr float EDGE_X = 12.0f;
    static constexpr float DOG_GAP = 5.0f;
    static constexpr float LOW_LIFE_WAIT = 4.0f;

    float baseY = -2.5f;

    void awakeExe() override;
    void move() override;
    void actionCancelCustom(engine::tween::Sequence& seq) override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;

    const SpritePose& pose() const { return pose_; }

  private:
    void enter();
    void actionWalf(engine::tween::Sequence& seq, float sx);
    void actionWalk(engine::tween::Sequence& seq);
    void actionRotateBind(engine::tween::Sequence& seq);
    void actionAttack(engine::tween::Sequence& seq);
    void actionDogs(engine::tween::Sequence& seq);
    void actionLowLife(engine::tween::Sequence& seq);
    void appendPose(engine::tween::Sequence& seq, const char* pose);

    SpritePose pose_;
};
