/*
 * Chooses one action by remaining life and queues the whole of it on seqMove as tweens and
 * callbacks. Random points, sides and bat kinds are drawn while the sequence is being built; the
 * callbacks that run later spawn, strike or change the picture with those values. sunAttackFlg
 * carries over from one move() to the next, so a sun attack shapes the following choice. No action
 * here queues its successor: another move() call has to come.
 */
#include "enemies/EnemyFather.h"

#include "enemies/EnemyBattle.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;
using Id = EventEnemy::EnemyId;

void EnemyFather::awakeExe() {
    pose_.attach(sprites);
}

void EnemyFather::move() {
    // A sequence stopped partway skips its closing pose step, so the picture is reset before the
    // new action starts.
    changePose("");
    seqMove = newSequence();
    Action a = chooseAction();
    traceAction(actionName(a));
    appendAction(a, *seqMove);
}

// The cast comes before the division so the fraction survives: 3 of 4 gives 75. A maxHp of 0 gives
// 0, which chooseAction takes as the lowest band.
float EnemyFather::lifePer() const {
    if (maxHp <= 0) return 0.0f;
    return static_cast<float>(hp) / static_cast<float>(maxHp) * 100.0f;
}

// Below 50 the special action has one chance in three, or is certain when the flag is set. For
// example, at 30 percent after a sun attack the flag is cleared and WarpBat follows; at 20 percent
// it is SummonAndBind.
EnemyFather::Action EnemyFather::chooseAction() {
    float life = lifePer();
    if (life >= 70.0f) return Action::WarpBat;
    if (life >= 50.0f) return Action::BindHigh;
    // Below half, a sun attack is always answered by the band's special action.
    bool special = draw(0, 3) == 0 || sunAttackFlg;
    if (!special) return Action::SunAttack;
    sunAttackFlg = false;
    return life >= 25.0f ? Action::WarpBat : Action::SummonAndBind;
}

const char* EnemyFather::actionName(Action a) {
    switch (a) {
        case Action::WarpBat:
            return "warp_bat";
        case Action::BindHigh:
            return "swoop";
        case Action::SunAttack:
            return "sun_attack";
        case Action::SummonAndBind:
            return "summon";
    }
    // Covers a value outside the enum; appendAction adds no step for such a value.
    return "warp_bat";
}

void EnemyFather::appendAction(Action a, tw::Sequence& seq) {
    switch (a) {
        case Action::WarpBat:
            actionWarpBat(seq);
            break;
        case Action::BindHigh:
            actionBindHigh(seq);
            break;
        case Action::SunAttack:
            actionSunAttack(seq);
            break;
        case Action::SummonAndBind:
            actionSummonAndBind(seq);
            break;
    }
}

void EnemyFather::changePose(const std::string& pose) {
    pose_.show(pose);
}

// The pointer is kept and read when the step runs, so pass a string literal and not a temporary's
// characters.
void EnemyFather::appendPose(tw::Sequence& seq, const char* pose) {
    seq.appendCallback([this, pose] { changePose(pose); });
}

// He slides while scaled to 0, so the journey is unseen. The whole warp takes 0.25 + 1 + 0.25 =
// 1.5 seconds.
void EnemyFather::warpPosition(tw::Sequence& seq, Vec3 dest) {
    appendPose(seq, "warp");
    seq.append(tw::scaleTo(gameObject(), 0.0f, 0.25f)->setEase(tw::Ease::Linear));
    seq.append(tw::moveTo(gameObject(), dest, 1)->setEase(tw::Ease::Linear));
    seq.append(tw::scaleTo(gameObject(), 1.0f, 0.25f)->setEase(tw::Ease::Linear));
    appendPose(seq, "");
}

// The upper bound of draw is excluded. With (-8, 4, 8) the result is -8 to -5 or 4 to 7, which
// keeps him clear of the middle.
int EnemyFather::randomX(int min, int middle, int max) {
    int a = draw(min, min + middle);
    if (draw(0, 2) == 1) return a;
    return draw(middle, max);
}

Vec3 EnemyFather::warp(tw::Sequence& seq) {
    float x = static_cast<float>(randomX(-8, 4, 8));
    float y = (x < -2 || x > 2) ? static_cast<float>(draw(-3, 2)) : 0.0f;
    Vec3 p{x, y, 0};
    warpPosition(seq, p);
    return p;
}

// Back to the middle, then down onto the girl's line, where he waits for the next break.
void EnemyFather::appendSettle(tw::Sequence& seq) {
    warpPosition(seq, {0, 0, 0});
    seq.appendInterval(1);
    seq.append(tw::moveTo(gameObject(), {0, -3, 0}, 1)->setEase(tw::Ease::Linear));
}

// At normal speed this lasts 0.26 seconds for the entrance, 5 x 2.5 for the warps and 3.5 for the
// settle, about 16.3 in all.
void EnemyFather::actionWarpBat(tw::Sequence& seq) {
    // Pops in where he stands.
    seq.append(tw::scaleTo(gameObject(), 0.0f, 0.01f)->setEase(tw::Ease::Linear));
    seq.append(tw::scaleTo(gameObject(), 1.0f, 0.25f)->setEase(tw::Ease::Linear));
    const int fatOdds = hardMode() ? 5 : 8;
    for (int i = 0; i < WARPS; ++i) {
        seq.appendInterval(1);
        Vec3 at = warp(seq);
        Id kind = draw(0, fatOdds) == 0 ? Id::Batfat : Id::Bat;
        // Runs once the warp has ended, so the bat appears where he has just grown back.
        seq.appendCallback([this, kind, at] { spawn(kind, at); });
    }
    appendSettle(seq);
}

// The second leg ends at (0, -3), the same spot appendSettle leads to, so no settle is added.
void EnemyFather::actionBindHigh(tw::Sequence& seq) {
    warpPosition(seq, {0, 1, 0});
    seq.appendInterval(hardMode() ? 0.75f : 1.0f);
    float x = draw(0, 2) == 0 ? -9.0f : 9.0f;
    float sweep = hardMode() ? 0.7f : 1.1f;
    appendPose(seq, "swoop");
    seq.append(tw::moveTo(gameObject(), {x, 0, 0}, sweep)->setEase(tw::Ease::Linear));
    seq.append(tw::moveTo(gameObject(), {0, -3, 0}, sweep)->setEase(tw::Ease::Linear));
    appendPose(seq, "");
}

void EnemyFather::actionSunAttack(tw::Sequence& seq) {
    // Set while queueing and not at the strike, so an attack broken off early still makes the next
    // choice below half life a special one.
    sunAttackFlg = true;
    Vec3 target = draw(0, 2) == 0 ? Vec3{-8, 3, 0} : Vec3{8, 1, 0};
    warpPosition(seq, target);
    appendPose(seq, "thunder");
    seq.appendInterval(0.5f);
    // The wind-up and the strike.
    seq.append(tw::moveBy(gameObject(), {0, 1, 0}, 0.7f)->setEase(tw::Ease::Linear));
    seq.append(tw::moveBy(gameObject(), {0, -2, 0}, 0.3f)->setEase(tw::Ease::Linear));
    seq.append(tw::moveBy(gameObject(), {0, 1, 0}, 0.1f)->setEase(tw::Ease::Linear));
    seq.appendCallback([this] { strikeSun(); });
    seq.appendInterval(1);
    appendSettle(seq);
}

void EnemyFather::strikeSun() {
    if (!battle()) return;
    battle()->effectThunder();
    battle()->addDamageToSun(hardMode() ? SUN_STUN_HARD : SUN_STUN);
    battle()->playSound(EnemyBattle::Sound::Thunder);
}

// One creature appears after each half-second hop, left and right in turn. Hard mode makes both
// right-hand ones Batfat.
void EnemyFather::actionSummonAndBind(tw::Sequence& seq) {
    warpPosition(seq, {0, 0, 0});
    seq.appendInterval(0.5f);
    const Id heavy = hardMode() ? Id::Batfat : Id::Bat;
    appendSummonHop(seq, Id::Bat, {-10, 2, 0});
    appendSummonHop(seq, heavy, {10, 2, 0});
    appendSummonHop(seq, Id::Bat, {-10, -2, 0});
    appendSummonHop(seq, heavy, {10, -2, 0});
    seq.appendInterval(1);
}

void EnemyFather::appendSummonHop(tw::Sequence& seq, Id id, Vec3 at) {
    // An empty offset makes him hop on the spot.
    seq.append(tw::jumpBy(gameObject(), {}, 1, 1, 0.5f)->setEase(tw::Ease::Linear));
    seq.appendCallback([this, id, at] { spawn(id, at); });
}

void EnemyFather::actionGirlBindCore(tw::Sequence& seq) {
    float x = draw(0, 2) == 0 ? 11.0f : -11.0f;
    seq.append(tw::moveBy(gameObject(), {x, 5, 0}, hardMode() ? 3.5f : 5.0f));
}
