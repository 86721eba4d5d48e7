/*
 * Plays the closing scene as one long sequence of moves, picture changes and callbacks placed at
 * fixed seconds. The build methods only fill that sequence during start; their steps run later,
 * when their time comes. Endless hops run in sequences of their own, held in fields so that the
 * main one can pause them. If a needed object is missing the animation is left out, but the move
 * to the finish scene still happens on time.
 */
#include "screens/EndingController.h"

#include "battle/SunLight.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/device/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "screens/EpilogueController.h"
#include "screens/GameUtils.h"
#include "screens/StoryTweens.h"

namespace tw = engine::tween;

namespace {
constexpr float CAMERA_Z = -10;
constexpr float ROLL_DISTANCE = 40;
// Three full turns, 3 x 360 degrees, so over ROLL_SECONDS the disc turns once a second and ends at
// the angle it began with.
constexpr float ROLL_TURN = -1080;
constexpr float ROLL_SECONDS = 3.0f;

tw::TweenPtr linear(tw::TweenPtr t) {
    return t->setEase(tw::Ease::Linear);
}
}  // namespace

void EndingController::readFields(const engine::FieldReader& r) {
    r.readObject("camera", camera);
    r.readObject("moon", moon);
    r.readObject("sun", sun);
    r.readObject("sunFace", sunFace);
    r.readComponent("sunLight", sunLight);
    r.readObject("girl", girl);
    r.readObject("boy", boy);
    r.read("sunY", sunY);
}

void EndingController::start() {
    auto seq = StoryTweens::sequence(engine(), gameObject());
    // The build methods use these objects without checking them, so they are called only once
    // complete has passed.
    if (complete()) {
        camera->transform().setPosition({0, static_cast<float>(sunY), CAMERA_Z});
        boyHop_ = StoryTweens::hopForever(engine(), boy, 0.2f, 1.0f);
        girlHop_ = StoryTweens::hopForever(engine(), girl, 0.2f, 1.0f);
        auto moonRoll = StoryTweens::sequence(engine(), moon);
        moonRoll->append(linear(tw::moveBy(moon, {ROLL_DISTANCE, 0, 0}, ROLL_SECONDS)));
        moonRoll->join(linear(tw::rotateBy(moon, ROLL_TURN, ROLL_SECONDS)));
        buildSunReturn(*seq);
        buildChildren(*seq);
        buildGreeting(*seq);
    } else {
        engine::Log::line(
            "ending: the scene lacks the camera, moon, sun, its light or the children");
    }
    // Placed outside the branch so that an incomplete scene also leads on to the finish.
    seq->insertCallback(LENGTH, [this] { goFinish(); });
}

bool EndingController::complete() const {
    return camera && moon && sun && sunFace && girl && boy && sunLight && sunLight->laceObject &&
           sunLight->lightObject;
}

// The Sun rolls in after the moon and settles where the camera waits.
void EndingController::buildSunReturn(tw::Sequence& seq) {
    float y = static_cast<float>(sunY);
    show(seq, 0, sunFace, "Normal");
    show(seq, 0, girl, "Back");
    show(seq, 0, boy, "BackLight");
    seq.insert(0, linear(tw::moveBy(sun, {ROLL_DISTANCE, 0, 0}, ROLL_SECONDS)));
    seq.insert(0, linear(tw::rotateBy(sun, ROLL_TURN, ROLL_SECONDS)));
    // The first roll has ended at 3 s. From 4 to 9 s the Sun travels to x 0 at the camera's
    // starting height, while the opposite spin undoes the first: -1080 + 1080 = 0.
    seq.insert(4.0f, linear(tw::moveTo(sun, {0, y, 0}, 5.0f)));
    seq.insert(4.0f, linear(tw::rotateBy(sun, -ROLL_TURN, 5.0f)));
    show(seq, 11.0f, sunFace, "Huseme");
    // From 13 to 17 s the view moves down from sunY to height 0, in time for the children's steps
    // that begin at 20 s.
    seq.insert(13.0f, tw::moveTo(camera, {0, 0, CAMERA_Z}, 4.0f));
}

// Below, the children stop, look about, and the boy's light goes out.
void EndingController::buildChildren(tw::Sequence& seq) {
    // The hops have no end of their own and must be stopped from here; buildGreeting starts new
    // ones later.
    pauseAt(seq, 20.0f, girlHop_);
    pauseAt(seq, 21.0f, boyHop_);
    show(seq, 23.0f, boy, "Yoko");
    show(seq, 27.0f, girl, "BackKasa");
    seq.insert(27.0f, StoryTweens::hop(girl, 0.5f, 0.5f));
    show(seq, 30.5f, boy, "BackLight");
    show(seq, 31.5f, boy, "BackNoLight");
    seq.insert(34.5f, tw::moveTo(camera, {0, 15, CAMERA_Z}, 3.0f));
}

// The Sun sees them, is glad, and shines down on them once more.
void EndingController::buildGreeting(tw::Sequence& seq) {
    // Read once while the sequence is built; it picks the Sun's glad face here and the children's
    // pictures and steps in buildHands.
    bool hard = gameState(engine()).gameManager().modeHard;
    engine::GameObject* ring = sunLight->laceObject;
    show(seq, 39.5f, sunFace, "Kiduku");
    seq.insert(41.5f, StoryTweens::hop(sun, -1, 1.0f));
    show(seq, 42.5f, sunFace, hard ? "Happy2" : "Happy");
    seq.insertCallback(44.5f, [this, ring] { StoryTweens::spinRing(engine(), ring); });
    seq.insert(44.5f, tw::scaleTo(ring, {1.5f, 1.5f, 1}, 0.5f));
    // Starts just as the growth from 44.5 s ends, so the ring swells to 1.5 and drops back to 1 by
    // 45.2 s.
    seq.insert(45.0f, tw::scaleTo(ring, {1, 1, 1}, 0.2f));
    seq.insert(46.2f, tw::scaleTo(sunLight->lightObject, {2.5f, 3, 1}, 1.0f));
    buildHands(seq, hard);
    // The sideways steps of buildHands end at 47.3 s, so the new hops begin only once the children
    // are in place.
    seq.insertCallback(47.4f, [this] {
        boyHop_ = StoryTweens::hopForever(engine(), boy, 0.25f, 1.0f);
        girlHop_ = StoryTweens::hopForever(engine(), girl, 0.2f, 1.0f);
    });
    seq.insert(47.4f, tw::moveTo(camera, {0, 0, CAMERA_Z}, 5.0f));
}

// In hard mode she takes his hand too.
void EndingController::buildHands(tw::Sequence& seq, bool hard) {
    show(seq, 47.2f, boy, hard ? "BackHand" : "Back");
    // The two steps run against each other: the distance between the children changes by 0.15 +
    // 0.25 = 0.4 in hard mode and by 0.1 + 0.2 = 0.3 otherwise.
    seq.insert(47.2f, tw::moveBy(boy, {hard ? 0.15f : 0.1f, 0, 0}, 0.1f));
    seq.insert(47.2f, tw::moveBy(girl, {hard ? -0.25f : -0.2f, 0, 0}, 0.1f));
    if (hard) show(seq, 47.2f, girl, "BackHand");
}

// The callback stores bare pointers, so holder and name must still exist at that time; the names
// passed here are string literals, which do.
void EndingController::show(tw::Sequence& seq, float at, engine::GameObject* holder,
                            const char* name) {
    seq.insertCallback(at, [holder, name] { GameUtils::showChild(holder, name); });
}

// `hopping` is one of this controller's own sequence fields, which outlive the steps that read it.
void EndingController::pauseAt(tw::Sequence& seq, float at, const SequencePtr& hopping) {
    // Capturing the field by reference pauses whichever sequence it holds when the step runs.
    seq.insertCallback(at, [&hopping] {
        if (hopping) hopping->pause();
    });
}

void EndingController::goFinish() {
    engine().loadScene("FinishScene", FINISH_FADE);
}

// A way out of the ending; the kept music ends with it.
void EndingController::goChapter() {
    EpilogueController::destroyAll(gameState(engine()));
    engine().loadScene("ChapterScene", CHAPTER_FADE);
}
