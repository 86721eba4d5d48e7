/*
 * Tells the epilogue as one sequence of timed steps and then loads the roll scene. Before that,
 * start registers its object in the game state and keeps it across scene loads, so a later screen
 * can find it and end it through destroyAll. Because the object can outlive the things it
 * animates, the callbacks that touch them check that they still exist. With parts missing from the
 * scene the story is skipped, but the change of scene still comes after LENGTH seconds.
 */
#include "screens/EpilogueController.h"

#include "battle/EpilogueMusic.h"
#include "battle/SunLight.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "screens/GameUtils.h"
#include "screens/StoryTweens.h"

namespace tw = engine::tween;

namespace {
constexpr float GIRL_HOP = 0.5f;
constexpr float GIRL_HOP_SECONDS = 0.5f;
}  // namespace

void EpilogueController::readFields(const engine::FieldReader& r) {
    r.readObject("sun", sun);
    r.readObject("sunFace", sunFace);
    r.readComponent("sunParticle", sunParticle);
    r.readObject("girl", girl);
    r.readObject("boy", boy);
    r.readComponent("sunLight", sunLight);
    r.readComponent("soundSE", soundSE);
}

void EpilogueController::start() {
    keepAlive();
    auto seq = StoryTweens::sequence(engine(), gameObject());
    if (complete()) {
        particle(false);
        sunLight->laceObject->setActive(true);
        // The ring is active from the beginning but has no size, so it stays unseen until
        // buildSunRise scales it up at 15 s.
        sunLight->laceObject->transform().setLocalScale({0, 0, 0});
        // This tilt has its own sequence and is over after 1 s, long before the main sequence
        // turns the Sun again at 11 s.
        StoryTweens::sequence(engine(), sun)->append(tw::rotateTo(sun, 30, 1.0f));
        buildStory(*seq);
    } else {
        engine::Log::line("epilogue: the scene lacks the sun, its light, the girl or the boy");
    }
    seq->insertCallback(LENGTH, [this] { goRoll(); });
}

// The object survives the scene changes up to the finish card; a stale one from an epilogue
// left half-way goes first.
void EpilogueController::keepAlive() {
    GameState& state = gameState(engine());
    // The stored pointer is weak, so lock gives nothing when no earlier object is left. The
    // comparison keeps this object from destroying itself, and the old one has to go before its
    // entry is overwritten below, or nothing here could reach it any more.
    if (auto old = state.keptEpilogueObject().lock(); old && old.get() != gameObject())
        engine().destroy(old.get());
    engine().dontDestroyOnLoad(gameObject());
    state.setKeptEpilogueObject(gameObject()->shared_from_this());
}

// Particles and sound are not asked for, since the story can run without them.
bool EpilogueController::complete() const {
    return sun && sunFace && girl && boy && sunLight && sunLight->laceObject &&
           sunLight->lightObject;
}

void EpilogueController::buildStory(tw::Sequence& seq) {
    show(seq, 0, girl, "Front");
    show(seq, 0, boy, "Sleep");
    show(seq, 0, sunFace, "Bimyo");
    seq.insert(3.0f, StoryTweens::hop(girl, GIRL_HOP, GIRL_HOP_SECONDS));
    seq.insert(4.5f, StoryTweens::hop(girl, GIRL_HOP, GIRL_HOP_SECONDS));
    buildSunRise(seq);
    buildLight(seq);
    buildWaking(seq);
}

// The Sun notices the sleeping boy, makes up its mind and gathers itself.
void EpilogueController::buildSunRise(tw::Sequence& seq) {
    // The Sun sinks twice by 0.5, and the move up by 1 at 15.7 s cancels that: -0.5 - 0.5 + 1 = 0,
    // so it is back at its first height before it dips at 18.2 s.
    seq.insert(8.0f, tw::moveBy(sun, {0, -0.5f, 0}, 0.5f));
    seq.insert(9.5f, tw::moveBy(sun, {0, -0.5f, 0}, 0.5f));
    seq.insert(11.0f, tw::rotateTo(sun, 20, 1.0f));
    show(seq, 13.0f, sunFace, "Normal");
    seq.insert(13.0f, tw::rotateTo(sun, 0, 1.0f));
    engine::GameObject* ring = sunLight->laceObject;
    // The raw pointer is used only while the weak one shows that the ring still exists.
    seq.insertCallback(15.0f, [this, ring, life = std::weak_ptr<void>(ring->shared_from_this())] {
        if (!life.expired()) StoryTweens::spinRing(engine(), ring);
    });
    seq.insert(15.0f, tw::scaleTo(ring, {1.5f, 1.5f, 1}, 0.5f));
    seq.insert(15.5f, tw::scaleTo(ring, {1, 1, 1}, 0.2f));
    seq.insert(15.7f, tw::moveBy(sun, {0, 1, 0}, 0.5f));
    show(seq, 16.2f, girl, "Back");
    seq.insert(18.2f, StoryTweens::hop(sun, -0.5f, 1.0f));
}

// All of its light, poured into the boy; the Sun sinks into him and is gone.
void EpilogueController::buildLight(tw::Sequence& seq) {
    engine::GameObject* beam = sunLight->lightObject;
    engine::GameObject* ring = sunLight->laceObject;
    show(seq, 19.7f, girl, "FrontKasa");
    seq.insertCallback(19.7f, [this] { particle(true); });
    seq.insert(19.7f, tw::scaleTo(beam, {1, 1, 1}, 0.5f));
    show(seq, 23.2f, sunFace, "Ganbaru");
    // The beam opens to full size by 20.2 s, widens to ten times that by 24.7 s and holds until it
    // closes at 27.7 s.
    seq.insert(24.2f, tw::scaleTo(beam, {10, 2.5f, 1}, 0.5f));
    seq.insert(27.7f, tw::scaleTo(beam, {0, 0, 1}, 0.5f));
    // The closing steps follow one another without a gap: the beam is gone at 28.2 s, the ring at
    // 28.7 s and the Sun at 29.2 s.
    seq.insert(28.2f, tw::scaleTo(ring, {0, 0, 1}, 0.5f));
    seq.insertCallback(28.7f, [this] { particle(false); });
    seq.insert(28.7f, tw::scaleTo(sun, {0, 0, 1}, 0.5f));
    seq.insert(28.7f, tw::moveBy(sun, {0, -7, 0}, 0.5f));
}

// The boy stirs through changes of picture, and the girl hops as he wakes at 36.2 s. The music
// starts at 38.2 s, together with the picture of him standing.
void EpilogueController::buildWaking(tw::Sequence& seq) {
    show(seq, 32.2f, boy, "SleepWakeup");
    show(seq, 33.2f, boy, "Sleep");
    show(seq, 33.2f, boy, "SleepWakeup");
    show(seq, 34.2f, boy, "Sleep");
    show(seq, 35.2f, boy, "SleepWakeup");
    show(seq, 36.2f, boy, "Wakeup");
    seq.insert(36.2f, StoryTweens::hop(girl, GIRL_HOP, GIRL_HOP_SECONDS));
    show(seq, 38.2f, boy, "Standup");
    seq.insertCallback(38.2f, [this] {
        if (soundSE && soundSE->bgm) soundSE->bgm->play();
    });
}

void EpilogueController::show(tw::Sequence& seq, float at, engine::GameObject* holder,
                              const char* name) {
    // The weak pointer is taken while the sequence is built, when holder is known to exist; if it
    // is gone by the time of the step, the picture change is dropped.
    seq.insertCallback(at, [holder, name, life = std::weak_ptr<void>(holder->shared_from_this())] {
        if (!life.expired()) GameUtils::showChild(holder, name);
    });
}

void EpilogueController::particle(bool on) {
    // Without a particle system, or once its object is destroyed, the effect is left out and the
    // story goes on.
    if (!sunParticle || sunParticle->gameObject()->isDestroyed()) return;
    on ? sunParticle->play() : sunParticle->stop();
}

void EpilogueController::goRoll() {
    engine().loadScene("RollScene", ROLL_FADE);
}

// Static and given the state, so another screen can end the epilogue without holding its
// controller, as EndingController::goChapter does. With no object kept, lock returns null and only
// the music instance and the entry are dealt with.
void EpilogueController::destroyAll(GameState& state) {
    EpilogueMusic::destroyInstance(state);
    if (auto kept = state.keptEpilogueObject().lock()) kept->engine().destroy(kept.get());
    state.setKeptEpilogueObject({});
}
