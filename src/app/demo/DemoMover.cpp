/*
 * Builds one endless tween sequence when the component starts, with one leg for each waypoint in
 * list order, from values that readFields takes from the scene data.
 */
#include "app/demo/DemoMover.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void DemoMover::readFields(const engine::FieldReader& r) {
    r.read("waypoints", waypoints);
    r.read("stepSeconds", stepSeconds);
    r.read("spin", spin);
}

void DemoMover::start() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    for (const auto& p : waypoints) {
        seq->append(tw::moveTo(gameObject(), p, stepSeconds)->setEase(tw::Ease::InOutSine));
        // Joined, so the turn runs during the move just appended and lengthens nothing.
        if (spin != 0) seq->join(tw::rotateBy(gameObject(), spin, stepSeconds));
    }
    seq->setLoops(-1, tw::LoopType::Restart);
}
