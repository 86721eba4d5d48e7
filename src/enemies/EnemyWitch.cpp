/*
 * Runs a loop of one-action sequences: move() resets her, picks an action by life, lets it append
 * its steps and closes with a callback to itself. Choices and warp points are drawn while the
 * sequence is being built, whereas poses, zombies, souls and scissors wait in callbacks until
 * playback gets to them. Creatures are made through summon(), and the two scissors flags persist
 * between moves to mark how far the fight has got.
 */
#include "enemies/EnemyWitch.h"

#include "enemies/EnemyBattle.h"
#include "enemies/EnemySoul.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;
using Id = EventEnemy::EnemyId;

void EnemyWitch::awakeExe() {
    pose_.attach(sprites);
}

void EnemyWitch::move() {
    // A move() from outside (the boss start after a break already set her going) replaces the
    // running loop instead of starting a second one beside it.
    if (seqMove && !seqMove->isComplete()) seqMove->kill();
    initTransform();
    pose_.show("");
    seqMove = newSequence();
    Choice c = chooseAction();
    traceAction(actionName(c.action));
    appendAction(c, *seqMove);
    seqMove->appendCallback([this] { move(); });
}

// The test on 30 comes before the first flag, so one big hit from above 70 to below 30 skips the
// first scissors attack altogether.
EnemyWitch::Choice EnemyWitch::chooseAction() {
    // The upper bound of draw() is exclusive, so draw(0, 4) gives 0 to 3 and default in the first
    // two tables is one chance in four. Once hasami02Used is set, life no longer affects the
    // choice.
    const float life = lifePercent();
    const bool hard = hardMode();
    if (hasami02Used) {
        switch (draw(0, 4)) {
            case 0:
                // For snakes the number is odds: 5 means one chance in five after each warp, and 4
                // makes them likelier. For souls it is a count.
                return {Action::WarpSnake, hard ? 4 : 5};
            case 1:
                return {Action::SoulAttack, hard ? 6 : 2};
            case 2:
                return {Action::WarpZombie, 0};
            default:
                return {Action::ZombiePair, 0};
        }
    }
    if (life < 30) {
        hasami02Used = true;
        return {Action::Scissors, 0};
    }
    if (hasami01Used) {
        switch (draw(0, 4)) {
            case 0:
                return {Action::WarpSnake, 3};
            case 1:
                return {Action::ZombiePair, 0};
            case 2:
                return {Action::SoulAttack, 2};
            default:
                return {Action::WarpZombie, 0};
        }
    }
    if (life < 70) {
        hasami01Used = true;
        return {Action::Scissors, 0};
    }
    if (life >= 97) return {Action::ZombiePair, 0};
    switch (draw(0, 4)) {
        case 0:
            return {Action::WarpSnake, 6};
        case 1:
            return {Action::ZombiePair, 0};
        default:
            return {Action::WarpZombie, 0};
    }
}

const char* EnemyWitch::actionName(Action a) {
    switch (a) {
        case Action::WarpSnake:
            return "warp_snake";
        case Action::WarpZombie:
            return "warp_zombie";
        case Action::ZombiePair:
            return "zombie_pair";
        case Action::SoulAttack:
            return "soul_attack";
        case Action::Scissors:
            return "scissors";
    }
    return "zombie_pair";
}

void EnemyWitch::appendAction(Choice c, tw::Sequence& seq) {
    switch (c.action) {
        case Action::WarpSnake:
            actionWarp(seq, c.arg);
            break;
        case Action::WarpZombie:
            actionWarpZombie(seq);
            break;
        case Action::ZombiePair:
            actionZombieCenter(seq);
            break;
        case Action::SoulAttack:
            actionSoulAttack(seq, c.arg);
            break;
        case Action::Scissors:
            actionHasami(seq);
            break;
    }
}

// The hard-mode tests come first because their bands lie inside life < 60: at 35, hard mode gives
// 5, otherwise 6.
float EnemyWitch::zombiePairX(float life, bool hard) {
    if (hard && life < 30) return 4;
    if (hard && life < 40) return 5;
    if (life < 60) return 6;
    if (life < 80) return 7;
    return 8;
}

// The pose changes when playback arrives here, not while building. Only the pointer is captured,
// so pass string literals or other lasting text.
void EnemyWitch::appendPose(tw::Sequence& seq, const char* pose) {
    seq.appendCallback([this, pose] { pose_.show(pose); });
}

void EnemyWitch::warpPosition(tw::Sequence& seq, Vec3 dest) {
    seq.append(tw::scaleTo(gameObject(), Vec3{0, 1, 0}, 0.25f)->setEase(tw::Ease::Linear));
    seq.append(tw::moveTo(gameObject(), dest, 1)->setEase(tw::Ease::Linear));
    seq.append(tw::scaleTo(gameObject(), Vec3{1, 1, 1}, 0.25f)->setEase(tw::Ease::Linear));
}

// With (-8, 4, 8) the first draw gives -8 to -5 and the second 4 to 7, which keeps her off the
// middle. The first draw is made even when the coin then picks the other side.
int EnemyWitch::randomX(int min, int middle, int max) {
    int a = draw(min, min + middle);
    if (draw(0, 2) == 1) return a;
    return draw(middle, max);
}

// Callers need the returned point because position() still holds her old place while the sequence
// is being built.
Vec3 EnemyWitch::warp(tw::Sequence& seq) {
    Vec3 p{static_cast<float>(randomX(-8, 4, 8)), 0, 0};
    warpPosition(seq, p);
    return p;
}

// The snakes are drawn and called while the action is built, so they all come at once.
void EnemyWitch::actionWarp(tw::Sequence& seq, int snakeMax) {
    for (int i = 0; i < WARPS_SNAKE; ++i) {
        seq.appendInterval(0.7f);
        warp(seq);
        if (draw(0, snakeMax) == 0) callSnake();
    }
    actionWarpZombie(seq);
}

void EnemyWitch::callSnake() {
    Vec3 at = draw(0, 2) == 0 ? Vec3{10, -4, 0} : Vec3{-10, -4, 0};
    summon(Id::Snake, at, nullptr);
}

void EnemyWitch::actionWarpZombie(tw::Sequence& seq) {
    for (int i = 0; i < WARPS_ZOMBIE; ++i) {
        seq.appendInterval(1);
        Vec3 p = warp(seq);
        seq.appendInterval(1);
        appendPose(seq, "cast");
        seq.append(tw::jumpBy(gameObject(), {}, -1, 1, 0.5f));
        appendZombie(seq, p.x);
        appendPose(seq, "");
    }
}

void EnemyWitch::appendZombie(tw::Sequence& seq, float x) {
    seq.appendCallback([this, x] { summon(Id::Zombie, {x, -5, 0}, nullptr); });
}

void EnemyWitch::actionZombieCenter(tw::Sequence& seq) {
    warpPosition(seq, {0, 0, 0});
    seq.appendInterval(1);
    appendPose(seq, "cast");
    seq.append(tw::jumpBy(gameObject(), {}, 0.5f, 2, 0.5f));
    // Life is read while building, so after a soul attack the gap still reflects her life from
    // before it. At 65 the zombies rise at x 7 and -7.
    const float s = zombiePairX(lifePercent(), hardMode());
    appendZombie(seq, s);
    appendZombie(seq, -s);
    appendPose(seq, "");
    seq.appendInterval(3);
}

void EnemyWitch::actionSoulAttack(tw::Sequence& seq, int max) {
    warpPosition(seq, {0, 0, 0});
    appendPose(seq, "soul");
    for (int i = 0; i < max; ++i) {
        if (sprites) seq.append(tw::localRotateBy(sprites, 180, 0.5f));
        // Even turns call at +6, odd ones at -6. Each comes with a half turn, so the counts
        // chooseAction() passes, 2 and 6, add up to whole turns.
        const float dx = i % 2 == 0 ? SOUL_OFFSET : -SOUL_OFFSET;
        seq.appendCallback([this, dx] { callSoul(dx); });
        seq.appendInterval(0.3f);
    }
    appendPose(seq, "");
    seq.appendInterval(1.5f);
    actionZombieCenter(seq);
}

void EnemyWitch::callSoul(float dx) {
    // position() is read when the callback fires, so the soul appears beside where she is then.
    summon(Id::SoulRed, position() + Vec3{dx, 0, 0}, [](Enemy& en) {
        if (auto* soul = dynamic_cast<EnemySoul*>(&en)) soul->attack = true;
    });
    if (battle()) battle()->playSound(EnemyBattle::Sound::Damage);
}

// From below the screen she sends the scissors up in a fan, outermost first.
void EnemyWitch::actionHasami(tw::Sequence& seq) {
    warpPosition(seq, {0, -20, 0});
    appendPose(seq, "hasami");
    appendScissors(seq, {15, -10, 0}, 45, 0.3f);
    appendScissors(seq, {7, -15, 0}, 20, 0.3f);
    appendScissors(seq, {-7, -15, 0}, -20, 0.3f);
    // The longer last wait holds the pose for a second before it clears and the next move()
    // begins.
    appendScissors(seq, {-15, -10, 0}, -45, 1);
    appendPose(seq, "");
}

void EnemyWitch::appendScissors(tw::Sequence& seq, Vec3 at, float angle, float wait) {
    seq.appendCallback([this, at, angle] {
        summon(Id::Hasami, at, [angle](Enemy& en) { en.transform().setLocalRotation(angle); });
    });
    seq.appendInterval(wait);
}

// prepare has to run before move(), which builds the creature's sequence from its current state: a
// soul whose attack flag came later would wander. Returns null and starts nothing if there is no
// battle or creation gives null.
Enemy* EnemyWitch::summon(Id id, Vec3 at, const std::function<void(Enemy&)>& prepare) {
    Enemy* made = battle() ? battle()->createEnemy(id, at) : nullptr;
    if (!made) return nullptr;
    if (prepare) prepare(*made);
    made->traceCreated(false);
    made->move();
    return made;
}
