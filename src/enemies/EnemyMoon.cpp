/*
 * Runs the Moon's fight as a chain of queued actions. move() picks an action by remaining life,
 * appends its steps to a new seqMove and, except for the meteor rain, ends with a callback into
 * move() again. The eye steps in those sequences also switch guardFlag, so the picture and the
 * guard change together. Stars and meteors thrown on the way are remembered in thrown_, which the
 * death step uses to bring them down with the Moon.
 */
#include "enemies/EnemyMoon.h"

#include "enemies/EnemyBattle.h"
#include "enemies/EnemyMeteor.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;
using Id = EventEnemy::EnemyId;

void EnemyMoon::readFields(const engine::FieldReader& r) {
    Enemy::readFields(r);
    r.read("sleepRing", sleepRing);
}

void EnemyMoon::awakeExe() {
    if (sprites) {
        spEyeOpen = sprites->findChild(EYE_OPEN);
        spEyeClose = sprites->findChild(EYE_CLOSE);
        spEyeOpenBoy = sprites->findChild(EYE_OPEN_BOY);
    }
    // Runs even without sprites, so the Moon starts with its guard up.
    changeImage(EYE_CLOSE);
}

// Hides all three eyes, then shows the named one. The guard is down for EYE_OPEN and up for the
// other two, and it is set even when the eye object is missing. An unknown name leaves no eye
// showing and the guard as it was.
void EnemyMoon::changeImage(const std::string& name) {
    for (engine::GameObject* eye : {spEyeOpen, spEyeClose, spEyeOpenBoy}) {
        if (eye) eye->setActive(false);
    }
    engine::GameObject* shown = nullptr;
    if (name == EYE_OPEN) {
        shown = spEyeOpen;
        guardFlag = false;
    } else if (name == EYE_CLOSE) {
        shown = spEyeClose;
        guardFlag = true;
    } else if (name == EYE_OPEN_BOY) {
        shown = spEyeOpenBoy;
        guardFlag = true;
    }
    if (shown) shown->setActive(true);
}

void EnemyMoon::changeSpEyeOpen(tw::Sequence& seq) {
    appendEye(seq, EYE_OPEN, false);
}

void EnemyMoon::changeSpEyeClose(tw::Sequence& seq) {
    appendEye(seq, EYE_CLOSE, true);
}

void EnemyMoon::changeSpEyeOpenBoy(tw::Sequence& seq) {
    appendEye(seq, EYE_OPEN_BOY, false);
}

// The name is kept as a pointer until the step runs, so it must be a constant that outlives the
// sequence.
void EnemyMoon::appendEye(tw::Sequence& seq, const char* name, bool stopParticle) {
    // The triggers' sequences are not tied to the Moon: it may be gone when the step comes.
    engine::Ref<EnemyMoon> self = gameObject()->getRef<EnemyMoon>();
    seq.appendCallback([self, name, stopParticle] {
        EnemyMoon* moon = self.get();
        if (!moon) return;
        moon->changeImage(name);
        if (stopParticle && moon->damageParticle) moon->damageParticle->stop();
    });
}

// Captures this directly, unlike appendEye, so use it on a sequence that ends with the Moon.
void EnemyMoon::createStar(tw::Sequence& seq, Vec3 point) {
    seq.appendCallback([this, point] { keepThrown(spawn(Id::Star, point)); });
}

void EnemyMoon::createMeteo(tw::Sequence& seq, Vec3 from, Vec3 to) {
    seq.append(tw::jumpBy(gameObject(), {}, 0.5f, 1, 0.3f));
    seq.appendCallback([this, from, to] {
        Enemy* made = battle() ? battle()->createEnemy(Id::Meteor, from) : nullptr;
        if (!made) return;
        // The target must be set before move(), because EnemyMeteor::move() reads dest while it
        // queues the fall.
        if (auto* meteor = dynamic_cast<EnemyMeteor*>(made)) meteor->dest = to;
        made->traceCreated(false);
        made->move();
        keepThrown(made);
    });
}

// Dead references are dropped at each throw, which keeps the list from growing through a long
// meteor rain. A null argument just does this clean-up.
void EnemyMoon::keepThrown(Enemy* made) {
    std::erase_if(thrown_, [](const engine::Ref<Enemy>& e) { return e.expired(); });
    if (made) thrown_.push_back(made->gameObject()->getRef<Enemy>());
}

// Its stars and meteors fall with it: the fight ends when the field is clear, and a meteor still
// on its ten-second way to her would otherwise take her life after the Moon is beaten.
void EnemyMoon::dispelThrown() {
    for (const engine::Ref<Enemy>& ref : thrown_) {
        Enemy* e = ref.get();
        // Skips what is already gone or dying, so a kill is not dealt twice.
        if (e && !e->isDead()) e->addDamage(DISPEL_DAMAGE);
    }
    thrown_.clear();
}

// Life is read once per action, when it is chosen. Damage taken during an action affects the next
// choice and does not cut the current one short.
void EnemyMoon::move() {
    // A move() from outside (the boss start) replaces a running loop instead of doubling it.
    if (seqMove && !seqMove->isComplete()) seqMove->kill();
    initTransform();
    seqMove = newSequence();
    Action a = chooseAction();
    traceAction(actionName(a));
    appendAction(a, *seqMove);
    // The meteor rain loops by itself; every other action hands over to the next.
    if (a != Action::Meteor) seqMove->appendCallback([this] { move(); });
}

// From 85 up it is Normal, and from 55 one of three actions with equal odds. From 25 Sleep has
// three chances in four, but the flag set by a sleep attack blocks a second one in a row and is
// cleared here. The star actions then split two to one in favour of OkukaraStar.
EnemyMoon::Action EnemyMoon::chooseAction() {
    const float life = lifePercent();
    if (life >= 85) return Action::Normal;
    if (life >= 55) {
        const int r = draw(0, 3);
        if (r == 0) return Action::StarArc;
        return r == 1 ? Action::Rolling : Action::ShootingStar;
    }
    if (life >= 25) {
        if (draw(0, 4) != 0 && !sleepFlg) return Action::Sleep;
        sleepFlg = false;
        return draw(0, 3) != 0 ? Action::OkukaraStar : Action::ShootingStar;
    }
    return Action::Meteor;
}

const char* EnemyMoon::actionName(Action a) {
    switch (a) {
        case Action::Normal:
            return "normal";
        case Action::StarArc:
            return "star_arc";
        case Action::Rolling:
            return "rolling";
        case Action::ShootingStar:
            return "shooting_star";
        case Action::OkukaraStar:
            return "okukara_star";
        case Action::Sleep:
            return "sleep";
        case Action::Meteor:
            return "meteor";
    }
    return "normal";
}

// The result is a time scale for the whole sequence, taken from the life left when the action is
// queued.
float EnemyMoon::sweepSpeed(float fast) const {
    return hardMode() || lifePercent() < FAST_BELOW ? fast : 1.0f;
}

void EnemyMoon::appendAction(Action a, tw::Sequence& seq) {
    switch (a) {
        case Action::Normal:
            actionNormal(seq);
            break;
        case Action::StarArc:
            actionStar(seq);
            break;
        case Action::Rolling:
            actionRolling(seq);
            break;
        case Action::ShootingStar:
            actionShootingStar(seq);
            break;
        case Action::OkukaraStar:
            actionOkukaraStar(seq);
            break;
        case Action::Sleep:
            actionSleepAttack(seq);
            break;
        case Action::Meteor:
            actionMeteo(seq);
            break;
    }
}

// The z scale stays 1: the world is flat and a zero would make the transform singular.
void EnemyMoon::setRootScale(float s) {
    transform().setLocalScale({s, s, 1});
}

// A full turn brings the picture back to its starting angle, so spins can follow one another
// without drift. Appended spins also serve as waiting time.
void EnemyMoon::appendSpin(tw::Sequence& seq, float seconds, bool join) {
    if (!sprites) return;
    auto spin = tw::localRotateBy(sprites, sideAngle(360), seconds)->setEase(tw::Ease::Linear);
    if (join) {
        seq.join(spin);
    } else {
        seq.append(spin);
    }
}

// The move is appended first because the joined spin runs beside the latest step.
void EnemyMoon::appendSpinMove(tw::Sequence& seq, Vec3 to) {
    seq.append(tw::moveTo(gameObject(), to, 1)->setEase(tw::Ease::Linear));
    appendSpin(seq, 1, true);
}

void EnemyMoon::actionNormal(tw::Sequence& seq) {
    // The tiny offset gives the start a left or right side although the Moon rises almost in the
    // middle.
    const float x = draw(0, 2) == 1 ? 0.1f : -0.1f;
    setRootScale(1);
    place({x, -10, 0});
    seqFlip(seq);
    changeSpEyeClose(seq);
    seq.append(tw::moveTo(gameObject(), {0, 0, 0}, 1));
    seq.appendInterval(1);
    changeSpEyeOpen(seq);
    seq.append(tw::moveTo(gameObject(), side(-7, 0), 1));
    for (int i = 0; i < 3; ++i) {
        for (float to : {-7.0f, 7.0f}) {
            // The star appears on the side opposite to the one the Moon heads for. The first leg
            // goes to -7, where it already stands, so it waits there for two seconds with the star
            // at 7.
            createStar(seq, side(-to, 3));
            seq.append(tw::moveTo(gameObject(), side(to, 0), 2));
            changeSpEyeClose(seq);
            seq.appendInterval(1);
            changeSpEyeOpen(seq);
        }
    }
    seq.append(tw::moveTo(gameObject(), side(0, 0), 1));
    // Five stars in a row across the top, one second apart.
    for (float sx : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) {
        createStar(seq, side(sx, 10));
        seq.appendInterval(1);
    }
}

// Climbs one edge in four legs of a second each and leaves a star at heights -3, 0 and 3. The eye
// is open between the first star and the last, which is two seconds before the time scale is
// applied.
void EnemyMoon::actionStar(tw::Sequence& seq) {
    place({draw(0, 2) == 0 ? 8.0f : -8.0f, -10, 0});
    seqFlip(seq);
    setRootScale(0.7f);
    changeSpEyeClose(seq);
    appendSpinMove(seq, side(-8, -3));
    createStar(seq, side(-8, -3));
    changeSpEyeOpen(seq);
    appendSpinMove(seq, side(-8, 0));
    createStar(seq, side(-8, 0));
    appendSpinMove(seq, side(-8, 3));
    createStar(seq, side(-8, 3));
    changeSpEyeClose(seq);
    appendSpinMove(seq, side(-8, 10));
    seq.setTimeScale(sweepSpeed(SWEEP_FAST));
}

void EnemyMoon::actionRolling(tw::Sequence& seq) {
    place({draw(0, 2) == 0 ? 10.0f : -10.0f, 0, 0});
    seqFlip(seq);
    changeSpEyeClose(seq);
    setRootScale(0.7f);
    // Read after place(), so the whole roll stays on the starting height.
    const float y = position().y;
    appendSpinMove(seq, side(-5, y));
    createStar(seq, side(-5, y));
    changeSpEyeOpen(seq);
    appendSpinMove(seq, side(0, y));
    createStar(seq, side(0, y));
    appendSpinMove(seq, side(5, y));
    createStar(seq, side(5, y));
    changeSpEyeClose(seq);
    // Goes well past the far edge with the eye shut, so it leaves the screen before the next
    // action places it anew.
    appendSpinMove(seq, side(15, y));
    seq.setTimeScale(sweepSpeed(SWEEP_FAST));
}

void EnemyMoon::actionShootingStar(tw::Sequence& seq) {
    changeSpEyeClose(seq);
    place({draw(0, 2) == 0 ? 8.0f : -8.0f, 10, 0});
    seqFlip(seq);
    setRootScale(0.5f);
    seq.append(tw::moveTo(gameObject(), side(-8, 3.5f), 0.5f));
    seq.append(tw::moveTo(gameObject(), side(-8, 3), 0.3f));
    changeSpEyeOpen(seq);
    const int stars = hardMode() ? SHOOTING_STARS_HARD : SHOOTING_STARS;
    for (int i = 0; i < stars; ++i) {
        // Appended and not joined: its 0.3 seconds set the gap between two stars.
        appendSpin(seq, 0.3f, false);
        createStar(seq, side(-8, 3));
    }
    changeSpEyeClose(seq);
    // A short dip before it shoots up: from height 3 to 2.5 and then to 12.5.
    seq.append(tw::moveBy(gameObject(), {0, -0.5f, 0}, 0.5f));
    seq.append(tw::moveBy(gameObject(), {0, 10, 0}, 0.5f));
    seq.setTimeScale(sweepSpeed(SHOOTING_FAST));
}

// The stars mirror each other about the middle and step by dy going outward. With (3, -1) they are
// at x 7 and 8 with heights 3 and 2, and hard mode adds a pair at x 9, height 1. Callbacks take no
// time, so the whole fan appears at once.
void EnemyMoon::appendStarFan(tw::Sequence& seq, float y, float dy) {
    for (float sx : {-1.0f, 1.0f}) {
        createStar(seq, {7 * sx, y, 0});
        createStar(seq, {8 * sx, y + dy, 0});
    }
    if (!hardMode()) return;
    createStar(seq, {-9, y + 2 * dy, 0});
    createStar(seq, {9, y + 2 * dy, 0});
}

void EnemyMoon::actionOkukaraStar(tw::Sequence& seq) {
    place({0, 10, 0});
    changeSpEyeClose(seq);
    seq.append(tw::moveTo(gameObject(), {0, 0, 0}, 1));
    seq.appendInterval(1);
    seq.append(tw::scaleTo(gameObject(), {0.5f, 0.5f, 1}, 1));
    appendSpin(seq, 1, true);
    changeSpEyeOpen(seq);
    appendStarFan(seq, 3, -1);
    seq.appendInterval(1);
    // Follows the one-second pause, so the second fan comes two seconds after the first.
    appendSpin(seq, 1, false);
    appendStarFan(seq, -2, 1);
    seq.append(tw::moveTo(gameObject(), {0, 10, 0}, 1));
}

void EnemyMoon::appendSweep(tw::Sequence& seq, float x, float scale, float seconds) {
    seq.append(tw::moveTo(gameObject(), {x, 0, 0}, seconds));
    // Joined with the same duration, so the growth ends exactly when the sweep does.
    seq.join(tw::scaleTo(gameObject(), {scale, scale, 1}, seconds));
}

void EnemyMoon::actionSleepAttack(tw::Sequence& seq) {
    const float d = hardMode() ? SLEEP_SWEEP_HARD : SLEEP_SWEEP;
    // Set as soon as the attack is queued, so even one that is broken off keeps chooseAction from
    // picking Sleep next.
    sleepFlg = true;
    changeSpEyeClose(seq);
    place({0, -10, 0});
    setRootScale(0.5f);
    seq.append(tw::moveTo(gameObject(), {0, 0, 0}, 1));
    changeSpEyeOpen(seq);
    const float xs[] = {8, -8, 8, -8};
    for (int i = 0; i < 4; ++i) {
        // The scale climbs through 0.6, 0.7, 0.8 and 0.9, and the last sweep to the middle brings
        // it to 1. The eye is open on the first, third and final sweeps and shut on the two
        // between.
        appendSweep(seq, xs[i], 0.6f + 0.1f * static_cast<float>(i), d);
        createStar(seq, {xs[i], 0, 0});
        if (i % 2 == 0) {
            changeSpEyeClose(seq);
        } else {
            changeSpEyeOpen(seq);
        }
    }
    appendSweep(seq, 0, 1, d);
    changeSpEyeClose(seq);
    seq.appendInterval(0.5f);
    changeSpEyeOpen(seq);
    seq.appendCallback([this] { releaseSleepRing(); });
    seq.appendInterval(0);
    // The stun and the damage come from this step and do not wait for the rings to spread. A
    // sequence stopped before it spares the sun and the girl.
    seq.appendCallback([this] { lullSunAndGirl(); });
    seq.append(tw::moveTo(gameObject(), {0, -10, 0}, 1));
}

// The rings are their own objects on their own sequences: the Moon may break or die meanwhile.
void EnemyMoon::releaseSleepRing() {
    if (battle()) battle()->playSound(EnemyBattle::Sound::MoonSleep);
    auto* tweens = engine().services().find<tw::TweenManager>();
    if (sleepRing.empty() || !tweens) return;
    for (int i = 0; i < SLEEP_RINGS; ++i) {
        engine::GameObject* ring = engine().instantiate(sleepRing, {0, 0, 0});
        if (!ring) return;
        // A ring waiting for its turn has no size and so is not seen. The one with i = 1 starts
        // growing after 0.2 seconds and is removed at 0.7.
        ring->transform().setLocalScale({0, 0, 1});
        auto seq = tweens->sequence();
        seq->setLink(ring->weak_from_this());
        seq->appendInterval(0.2f * static_cast<float>(i));
        seq->append(tw::scaleTo(ring, {5, 5, 1}, 0.5f)->setEase(tw::Ease::Linear));
        // A counted-out reference and not the raw pointer, since the ring may be gone by the time
        // the step runs.
        engine::Ref<engine::GameObject> self = ring->ref();
        seq->appendCallback([self] {
            if (engine::GameObject* o = self.get()) o->engine().destroy(o);
        });
    }
}

void EnemyMoon::lullSunAndGirl() {
    if (!battle()) return;
    const bool hard = hardMode();
    battle()->addDamageToSun(hard ? SLEEP_SUN_SECONDS_HARD : SLEEP_SUN_SECONDS);
    battle()->forceDamageGirl(hard ? SLEEP_GIRL_DAMAGE_HARD : SLEEP_GIRL_DAMAGE);
}

// The rise and the scale happen once; the rounds that follow come from appendVolley alone.
void EnemyMoon::actionMeteo(tw::Sequence& seq) {
    changeSpEyeClose(seq);
    place({0, -10, 0});
    setRootScale(0.5f);
    seq.append(tw::moveTo(gameObject(), {0, 0, 0}, 1));
    appendVolley(seq);
}

void EnemyMoon::appendVolley(tw::Sequence& seq) {
    // Read anew for each round, so both aimed meteors of a round head for where she was when it
    // was queued.
    const Vec3 girl = girlPosition();
    changeSpEyeClose(seq);
    createMeteo(seq, {8, 10, 0}, {4, -10, 0});
    seq.appendInterval(1);
    createMeteo(seq, {-8, 10, 0}, {-4, -10, 0});
    seq.appendInterval(1);
    createMeteo(seq, {7, 10, 0}, girl);
    seq.appendInterval(1);
    // The guard is up for the first 3.9 seconds of a round, three hops of 0.3 and three pauses of
    // 1. After this step it stays down for 7.9 seconds, or 3.9 in hard mode.
    changeSpEyeOpen(seq);
    appendStarFan(seq, 3, -1);
    createMeteo(seq, {8, 10, 0}, {4, -10, 0});
    seq.appendInterval(1);
    createMeteo(seq, {-8, 10, 0}, {-4, -10, 0});
    seq.appendInterval(1);
    createMeteo(seq, {-7, 10, 0}, girl);
    seq.appendInterval(hardMode() ? 1.0f : 5.0f);
    // On until a break or death: a fresh sequence each round, so a break kills only the current.
    seq.appendCallback([this] {
        seqMove = newSequence();
        appendVolley(*seqMove);
    });
}

void EnemyMoon::actionDeadCustom(tw::Sequence& seq) {
    // The volley must not throw more while the Moon falls.
    if (seqMove) seqMove->kill();
    // Comes after the kill, so no later step can add a meteor to the list once it has been
    // emptied.
    dispelThrown();
    Enemy::actionDeadCustom(seq);
}

// Hops five times on the spot and then drops ten units. The actions place the Moon themselves, so
// they do not depend on where this leaves it.
void EnemyMoon::actionCancelCustom(tw::Sequence& seq) {
    seq.append(tw::jumpBy(gameObject(), {}, 2, 5, 0.5f));
    seq.append(tw::moveBy(gameObject(), {0, -10, 0}, 0.5f));
}
