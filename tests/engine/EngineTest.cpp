/*
 * Drives an Engine by hand, one frame() at a time with fixed deltas, and checks object lifecycle,
 * transforms, scene changes, time scaling and a small count-up timer. The lifecycle tests use
 * behaviours that append their callbacks to a shared list, so the order of calls can be compared
 * as text. No test depends on the wall clock: time moves only by the deltas passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CountTimer.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// Appends its name and the callback to a journal it does not own. onDestroy writes too, so the
// journal must outlive every probe.
class Probe : public Behaviour {
  public:
    Probe(Journal* j, std::string n) : j_(j), n_(std::move(n)) {}
    void awake() override { j_->lines.push_back(n_ + ".awake"); }
    void start() override { j_->lines.push_back(n_ + ".start"); }
    void update() override { j_->lines.push_back(n_ + ".update"); }
    void onDestroy() override { j_->lines.push_back(n_ + ".destroy"); }

  private:
    Journal* j_;
    std::string n_;
};

// Creates another probe during its first update.
class Spawner : public Behaviour {
  public:
    explicit Spawner(Journal* j) : j_(j) {}
    void update() override {
        j_->lines.push_back("spawner.update");
        // Updates repeat each frame, so the flag limits the spawn to the first one. The child
        // appears in the middle of the update pass, which is the case under test.
        if (spawned_) return;
        spawned_ = true;
        engine().createObject("child")->addComponent<Probe>(j_, "late");
    }

  private:
    Journal* j_;
    bool spawned_ = false;
};

}  // namespace

TEST(EngineObjects, LifecycleOrderAndLateJoiners) {
    Journal j;  // outlives the engine, whose end still reports destroys
    Engine e;
    e.createObject("a")->addComponent<Probe>(&j, "a");
    e.createObject("s")->addComponent<Spawner>(&j);
    // This frame yields the first five expected entries: the probe born during the update pass
    // awakes at once but gets neither start nor update until the second frame.
    e.frame(1 / 60.f);
    e.frame(1 / 60.f);
    // late.start runs at the next frame's start pass, before any update of that frame.
    std::vector<std::string> expected = {"a.awake",        "a.start",        "a.update",
                                         "spawner.update", "late.awake",     "late.start",
                                         "a.update",       "spawner.update", "late.update"};
    EXPECT_EQ(j.lines, expected);
}

TEST(EngineObjects, DestructionIsDeferredToFrameEndAndTakesChildren) {
    Journal j;  // outlives the engine, whose end still reports destroys
    Engine e;
    GameObject* parent = e.createObject("p");
    parent->addComponent<Probe>(&j, "p");
    GameObject* child = e.createObject("c", &parent->transform());
    child->addComponent<Probe>(&j, "c");
    Ref<GameObject> ref = child->ref();
    e.frame(0.016f);
    // Marks the parent and its child as destroyed but frees nothing yet, so ref stays valid until
    // the flush.
    e.destroy(parent);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(child->isDestroyed());
    e.flushDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    // The child's entry is the last one, so a parent reports its end before its children do.
    EXPECT_EQ(j.lines.back(), "c.destroy");
    EXPECT_EQ(e.objectCount(), 0u);
}

TEST(EngineObjects, InactiveObjectsWaitForAwakeAndSkipUpdates) {
    Journal j;  // outlives the engine, whose end still reports destroys
    Engine e;
    GameObject* o = e.createObject("o");
    o->setActive(false);
    o->addComponent<Probe>(&j, "o");
    e.frame(0.016f);
    EXPECT_TRUE(j.lines.empty());
    o->setActive(true);
    e.frame(0.016f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"o.awake", "o.start", "o.update"}));
}

TEST(EngineTransform, WorldValuesFollowParentAndReparenting) {
    Engine e;
    GameObject* p = e.createObject("p");
    p->transform().setLocalPosition({2, 1, 0});
    p->transform().setLocalRotation(90);
    p->transform().setLocalScale({2, 2, 1});
    GameObject* c = e.createObject("c", &p->transform());
    c->transform().setLocalPosition({1, 0, 0});
    // Parent scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees to
    // (0, 2), and moves by (2, 1) to (2, 3).
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    // Keeping the world position on re-parenting.
    c->transform().setParent(nullptr, true);
    // Without a parent, local and world values coincide, so the parent's 90 degrees now sit in the
    // child's own rotation.
    EXPECT_NEAR(c->transform().localPosition().x, 2, 1e-5);
    EXPECT_NEAR(c->transform().localPosition().y, 3, 1e-5);
    EXPECT_NEAR(c->transform().rotation(), 90, 1e-5);
    // Or not.
    c->transform().setParent(&p->transform(), false);
    // The local values stay as they were and are now read relative to p. Keeping the world
    // position would have given (1, 0) again.
    EXPECT_NEAR(c->transform().localPosition().x, 2, 1e-5);
    EXPECT_EQ(p->findChild("c"), c);
    EXPECT_EQ(e.find("p/c"), c);
}

TEST(EngineScenes, SceneChangeKeepsPersistentObjects) {
    Engine e;
    e.scenes().add("A", [](Engine& en) {
        en.createObject("inA");
        return true;
    });
    e.scenes().add("B", [](Engine& en) {
        en.createObject("inB");
        return true;
    });
    e.loadSceneNow("A");
    GameObject* kept = e.createObject("kept");
    e.dontDestroyOnLoad(kept);
    e.loadSceneNow("B");
    EXPECT_EQ(e.find("inA"), nullptr);
    EXPECT_NE(e.find("inB"), nullptr);
    EXPECT_EQ(e.find("kept"), kept);
    EXPECT_EQ(e.sceneName(), "B");
}

TEST(EngineScenes, FadingLoaderRunsOnRealTimeEvenWhenPaused) {
    Engine e;
    int built = 0;
    e.scenes().add("Next", [&](Engine&) {
        ++built;
        return true;
    });
    e.time().setTimeScale(0);
    ASSERT_TRUE(e.loadScene("Next", 0.5f));
    EXPECT_FALSE(e.loadScene("Next", 0.5f));  // one load at a time
    // 29 frames make 0.483 s, just short of the 0.5 s fade. Two more reach 0.517 s, which leaves
    // room for rounding at the thirtieth.
    for (int i = 0; i < 29; ++i) e.frame(1 / 60.f);
    EXPECT_EQ(built, 0);
    EXPECT_GT(e.loader().fadeAlpha(), 0.9f);
    e.frame(1 / 60.f);
    e.frame(1 / 60.f);
    EXPECT_EQ(built, 1);
    for (int i = 0; i < 31; ++i) e.frame(1 / 60.f);
    EXPECT_FALSE(e.loader().busy());
    EXPECT_EQ(e.loader().fadeAlpha(), 0.0f);
}

TEST(EngineTime, DeltaIsClampedThenScaled) {
    Time t;
    t.setTimeScale(25);
    // The clamp comes before the scale, so the scaled delta may exceed MAX_DELTA.
    t.advance(2.0f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), Time::MAX_DELTA);
    EXPECT_FLOAT_EQ(t.deltaTime(), Time::MAX_DELTA * 25);
    t.setTimeScale(0);
    t.advance(0.016f);
    EXPECT_EQ(t.deltaTime(), 0.0f);
}

TEST(CountTimer, CountsUpAndTimesOutAtMax) {
    CountTimer t(0.1f);
    EXPECT_FALSE(t.isTimeout());
    t.update(0.05f);
    t.update(0.05f);
    // Twice 0.05f is exactly 0.1f, so the timer is out when cnt reaches max, not only beyond it.
    EXPECT_TRUE(t.isTimeout());
    t.reset();
    EXPECT_EQ(t.cnt, 0.0f);
    EXPECT_EQ(t.max, 0.1f);
    t.cnt = 9999;
    EXPECT_TRUE(t.isTimeout());
}
