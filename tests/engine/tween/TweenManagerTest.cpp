/*
 * Checks when a TweenManager starts, orders, drops and kills the sequences it hands out, and how
 * installTweens ties it to the engine's frame. The manager tests call update with a chosen delta
 * and then read activeCount, the sequence handles or a Probe, whose x the tweens write and whose
 * log the callbacks fill. The TweenSystem tests let Engine::frame drive the manager instead, so
 * time scale and object destruction take part. Tweens and notes hold a raw pointer to the Probe,
 * so it has to outlive every update that runs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTestKit.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using namespace engine::tween;
using tweentest::Probe;

TEST(TweenManager, ASequencePlaysFromTheNextUpdateOnItsWholeDelta) {
    TweenManager m;
    Probe p;
    auto s = m.sequence();
    s->append(p.toX(10, 1));
    EXPECT_EQ(p.x, 0.0f);  // building touches nothing
    m.update(0.25f);
    EXPECT_FLOAT_EQ(p.x, 2.5f);
    EXPECT_EQ(m.activeCount(), 1u);
    m.update(1);
    EXPECT_EQ(m.activeCount(), 0u);
    EXPECT_FALSE(s->isActive());  // dropped when complete
}

TEST(TweenManager, ASequenceMadeInACallbackWaitsForTheNextUpdate) {
    TweenManager m;
    Probe p;
    auto first = m.sequence();
    first->appendCallback([&] {
        p.log.push_back("first");
        m.sequence()->appendCallback(p.note("second"));
    });
    m.update(0.1f);
    EXPECT_EQ(p.log, std::vector<std::string>{"first"});
    m.update(0.1f);
    EXPECT_EQ(p.log, (std::vector<std::string>{"first", "second"}));
}

TEST(TweenManager, SequencesPlayInCreationOrderSoTheLaterOneWins) {
    TweenManager m;
    Probe p;
    m.sequence()->append(p.toX(10, 1));
    m.sequence()->append(p.toX(-10, 1));
    m.update(0.5f);
    // The second read its start (5) after the first wrote, then wrote last.
    EXPECT_FLOAT_EQ(p.x, -2.5f);
    // Both tweens now write their end values, 10 and then -10, so the later write is the one left
    // standing.
    m.update(0.5f);
    EXPECT_EQ(p.x, -10.0f);
}

TEST(TweenManager, AutoKillOffKeepsAFinishedSequenceForARestart) {
    TweenManager m;
    Probe p;
    auto s = m.sequence();
    s->append(p.toX(10, 1)).appendCallback(p.note("end"));
    // Has to be set before the update that finishes the sequence, since completion is when it
    // would be dropped.
    s->setAutoKill(false);
    m.update(2);
    EXPECT_TRUE(s->isComplete());
    EXPECT_TRUE(s->isActive());
    s->restart();
    // Half of a replay from 0 gives 5. Reading the start afresh would go from 10 to 10 and leave x
    // at 10.
    m.update(0.5f);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    m.update(0.5f);
    EXPECT_EQ(p.log.size(), 2u);
}

TEST(TweenManager, KillAllFromACallbackIsSafe) {
    TweenManager m;
    Probe p;
    m.sequence()->appendCallback([&] { m.killAll(); }).appendCallback(p.note("same"));
    m.sequence()->appendCallback(p.note("other"));
    // Its 1 s interval cannot run out in a 0.1 s update, so only killAll can make it inactive.
    auto late = m.sequence();
    late->appendInterval(1);
    m.update(0.1f);
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(m.activeCount(), 0u);
    EXPECT_FALSE(late->isActive());
}

TEST(TweenManager, KillTargetKillsTheLinkedSequencesOnly) {
    TweenManager m;
    Probe p;
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
    auto sa = m.sequence(), sb = m.sequence();
    sa->setLink(a).appendInterval(1);
    sb->setLink(b).appendInterval(1);
    m.update(0.1f);
    m.killTarget(a);
    EXPECT_FALSE(sa->isActive());
    EXPECT_TRUE(sb->isActive());
    EXPECT_EQ(m.activeCount(), 1u);
}

// The manager created inner too, but appending it hands its playback to outer. If the manager
// still played it as well, x would be 5 after the first 0.5 s and the count would be 2.
TEST(TweenManager, ANestedSequenceIsLeftToItsHolder) {
    TweenManager m;
    Probe p;
    auto inner = m.sequence();
    inner->append(p.toX(10, 1));
    auto outer = m.sequence();
    outer->appendInterval(1).append(inner);
    m.update(0.5f);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(m.activeCount(), 1u);
    // At 1.5 s the interval has used 1 s, which leaves inner half way through its own second.
    m.update(1.0f);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
}

namespace {

// Builds a sequence from its update, as game behaviours do.
class Starter : public Behaviour {
  public:
    Starter(TweenManager* m, Probe* p) : m_(m), p_(p) {}
    void update() override {
        // Updates come every frame, so without the flag each frame would start another sequence on
        // the same x.
        if (started_) return;
        started_ = true;
        m_->sequence()->append(p_->toX(10, 1)).appendCallback(p_->note("done"));
    }

  private:
    TweenManager* m_;
    Probe* p_;
    bool started_ = false;
};

}  // namespace

TEST(TweenSystem, TheEngineFramePlaysTweensAfterBehavioursOnScaledTime) {
    Engine e;
    TweenManager m;
    Probe p;
    installTweens(e, m);
    e.createObject("starter")->addComponent<Starter>(&m, &p);
    e.frame(0.125f);
    EXPECT_FLOAT_EQ(p.x, 1.25f);  // built in this frame's update, moved in its tween step
    // 0.125 s at scale 2 counts as 0.25 s, adding 2.5 to the 1.25 already covered.
    e.time().setTimeScale(2);
    e.frame(0.125f);
    EXPECT_FLOAT_EQ(p.x, 3.75f);
    e.time().setTimeScale(0);
    for (int i = 0; i < 10; ++i) e.frame(0.125f);
    EXPECT_FLOAT_EQ(p.x, 3.75f);
    // The scaled step of 3.125 s overshoots the 0.625 s left, so x must stop at its end value and
    // the callback still runs.
    e.time().setTimeScale(25);
    e.frame(0.125f);
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.log, std::vector<std::string>{"done"});
}

TEST(TweenSystem, ATargetDestroyedMidwayIsNeverTouchedAndCallbacksGoOn) {
    Engine e;
    TweenManager m;
    installTweens(e, m);
    Probe p;
    GameObject* boss = e.createObject("boss");
    GameObject* other = e.createObject("other");
    auto* tint = boss->addComponent<tweentest::Tint>();
    auto s = m.sequence();
    s->append(moveTo(boss, {10, 0, 0}, 1))
        .join(fadeTo(tint, tint->weak_from_this(), 0, 1))
        .appendCallback(p.note("moved"))
        .append(jumpBy(boss, {2, 0, 0}, 1, 2, 1))
        .join(moveTo(other, {5, 5, 0}, 1))
        .append(path(boss, {{1, 1, 0}, {2, 0, 0}}, 1))
        .appendCallback(p.note("end"));
    // Its callback is due at 1.5 s but boss goes at 0.5 s, so "linked" must never reach the log.
    // The unlinked sequence above keeps its timing and its callbacks.
    auto linked = m.sequence();
    linked->setLink(boss->weak_from_this());
    linked->appendInterval(1.5f).appendCallback(p.note("linked"));
    e.frame(0.25f);
    e.destroy(boss);
    e.frame(0.25f);  // still moved this frame; gone at its end
    ASSERT_EQ(e.find("boss"), nullptr);
    // Five more seconds, well past the 3 s that the three appended steps of s take.
    for (int i = 0; i < 20; ++i) e.frame(0.25f);
    EXPECT_EQ(p.log, (std::vector<std::string>{"moved", "end"}));
    EXPECT_EQ(other->transform().position(), Vec3(5, 5, 0));
    EXPECT_FALSE(linked->isActive());
    EXPECT_EQ(m.activeCount(), 0u);
}
