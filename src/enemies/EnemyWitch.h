#pragma once

#include <functional>

#include "enemies/Enemy.h"
#include "enemies/SpritePose.h"

// The witch of the odd garden. She blinks from place to place, raises zombies, calls snakes, sends
// red souls at the girl and, twice in the fight, four pairs of scissors that cut the sun. Unlike
// the other bosses she never waits: every move() builds one action and ends by calling move()
// again. She never turns, so her points are plain screen points.
class EnemyWitch : public Enemy {
  public:
    enum class Action { WarpSnake, WarpZombie, ZombiePair, SoulAttack, Scissors };

    // What move() chose: the action and, for snakes and souls, its count or odds.
    struct Choice {
        Action action = Action::ZombiePair;
        int arg = 0;
    };

    static constexpr int WARPS_SNAKE = 4;
    static constexpr int WARPS_ZOMBIE = 5;
    static constexpr float SOUL_OFFSET = 6.0f;

    // Whether the first and the second scissors attack have been made.
    bool hasami01Used = false;
    bool hasami02Used = false;

    void awakeExe() override;
    void move() override;

    // The action for the life left now; sets the scissors flags it spends.
    Choice chooseAction();
    static const char* actionName(Action a);
    // Half the gap between the zombie pair: narrower as she weakens, narrower still in hard mode.
    static float zombiePairX(float life, bool hard);

    // Narrows to a line, slides to dest and opens out again.
    void warpPosition(engine::tween::Sequence& seq, engine::Vec3 dest);
    // A warp to a random x beside the middle on y = 0; returns the point.
    engine::Vec3 warp(engine::tween::Sequence& seq);
    // A draw in [min, min + middle) or, one time in two, in [middle, max).
    int randomX(int min, int middle, int max);

    const SpritePose& pose() const { return pose_; }

  private:
    void appendAction(Choice c, engine::tween::Sequence& seq);
    void actionWarp(engine::tween::Sequence& seq, int snakeMax);
    void actionWarpZombie(engine::tween::Sequence& seq);
    void actionZombieCenter(engine::tween::Sequence& seq);
    void actionSoulAttack(engine::tween::Sequence& seq, int max);
    void actionHasami(engine::tween::Sequence& seq);
    void appendScissors(engine::tween::Sequence& seq, engine::Vec3 at, float angle, float wait);
    void appendZombie(engine::tween::Sequence& seq, float x);
    void appendPose(engine::tween::Sequence& seq, const char* pose);
    void callSnake();
    void callSoul(float dx);
    // Creates a creature, lets the caller set it up, then traces and starts it.
    Enemy* summon(EventEnemy::EnemyId id, engine::Vec3 at,
                  const std::function<void(Enemy&)>& prepare);

    SpritePose pose_;
};
