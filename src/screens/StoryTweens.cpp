/*
 * Builds short looping or single movements as tweens. The looping ones start from sequence(),
 * which ties them to their object, so callers need not stop them when that object goes away.
 */
#include "screens/StoryTweens.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

namespace {
constexpr float RING_TURN_SECONDS = 2.0f;
constexpr int RING_TURNS = 1000;
}  // namespace

std::shared_ptr<tw::Playable> StoryTweens::hop(engine::GameObject* obj, float power,
                                               float duration) {
    // A zero offset with one jump: the object rises by power and returns to its starting place.
    return tw::jumpBy(obj, {0, 0, 0}, power, 1, duration);
}

std::shared_ptr<tw::Sequence> StoryTweens::hopForever(engine::Engine& engine,
                                                      engine::GameObject* obj, float power,
                                                      float duration) {
    auto seq = sequence(engine, obj);
    // A null object still yields a valid, empty sequence, so callers can use the result unchecked.
    if (!obj) return seq;
    seq->append(hop(obj, power, duration));
    seq->setLoops(-1);
    return seq;
}

void StoryTweens::spinRing(engine::Engine& engine, engine::GameObject* ring) {
    if (!ring) return;
    auto seq = sequence(engine, ring);
    seq->append(tw::rotateBy(ring, 360, RING_TURN_SECONDS)->setEase(tw::Ease::Linear));
    // 1000 turns of 2 s each last 2000 s, a little over 33 minutes.
    seq->setLoops(RING_TURNS);
}

std::shared_ptr<tw::Sequence> StoryTweens::sequence(engine::Engine& engine,
                                                    engine::GameObject* owner) {
    auto seq = engine.service<tw::TweenManager>().sequence();
    // Without an owner the sequence is linked to nothing.
    if (owner) seq->setLink(owner->shared_from_this());
    return seq;
}
