#pragma once

#include "enemies/Enemy.h"

// The demon: charges the girl from one side (never the same side too often) while it is above half
// life, then rolls round the screen, dropping mice in hard mode. It stays where its run ends until
// a break restarts it.
class EnemyAkuma : public Enemy {
  public:
    int rightCnt = 0;
    int leftCnt = 0;

    void move() override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;

  private:
    void actionCharge(engine::tween::Sequence& seq);
    void actionRolling(engine::tween::Sequence& seq);
    void appendRoll(engine::tween::Sequence& seq, engine::Vec3 to, float seconds);
    void appendMouse(engine::tween::Sequence& seq, engine::Vec3 at);
};
