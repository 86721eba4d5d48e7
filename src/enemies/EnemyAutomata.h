#pragma once

#include "enemies/Enemy.h"
#include "enemies/SpritePose.h"

// The automaton: a heavy machine on the ground line. It stamps toward the girl, leaps in from
// high up, or shakes the ground from the edge so the shock wave hurts her even under her
// umbrella; a break may shake a gear loose. Only the shock wave goes on by itself.
class EnemyAutomata : public Enemy {
  public:
    static constexpr float FIRST_WAIT = 3.0f;
    static constexpr float EDGE_X = 10.0f;
    static constexpr int WAVE_DAMAGE = 10;
    static constexpr int HARD_WAVE_DAMAGE = 15;
    static constexpr float GEAR_BELOW = 90.0f;

    float baseY = -3.0f;

    void awakeExe() override;
    void move() override;
    void actionCancelCustom(engine::tween::Sequence& seq) override;
    void actionGirlBindCore(engine::tween::Sequence& seq) override;

    // How fast a stamp plays at that life (percent).
    static float stampSpeed(float life);
    const SpritePose& pose() const { return pose_; }

  private:
    void placeAndFlip();
    void actionAttack(engine::tween::Sequence& seq);
    void actionJump(engine::tween::Sequence& seq);
    void actionWave(engine::tween::Sequence& seq);
    // A jump to a side point on the ground, the small shake as it lands, and a rest.
    void appendStep(engine::tween::Sequence& seq, float sx, float height, float rest);
    void appendPose(engine::tween::Sequence& seq, const char* pose);
    void shockWave();
    void dropGear(engine::Vec3 at);

    SpritePose pose_;
};
