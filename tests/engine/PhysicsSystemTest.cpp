/*
 * Runs the physics system inside engine frames and checks which contacts are reported, how often
 * and to whom. The fixture installs physics before each test, body() makes tagged circles, and a
 * Recorder turns each report into a text line in a log. A frame of 0.02 s at normal time scale
 * makes one physics step, so the number of lines follows from the number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

// Notes only the tag of the other collider. The out pointer starts null and has to be set before
// the first frame that reports a contact.
class Recorder : public Behaviour, public ContactListener {
  public:
    std::vector<std::string>* out = nullptr;
    void onContactStay(Collider&, Collider& other) override {
        out->push_back("stay " + other.tag());
    }
    void onContactExit(Collider&, Collider& other) override {
        out->push_back("exit " + other.tag());
    }
};

// Members are built in the order declared, and physics takes a reference to e, so e has to come
// first.
struct PhysicsSystemTest : ::testing::Test {
    Engine e;
    PhysicsSystem physics{e};
    std::vector<std::string> log;

    void SetUp() override { physics.install(); }

    GameObject* body(const std::string& tag, Vec3 pos, float radius, Transform* parent = nullptr) {
        GameObject* o = e.createObject(tag, parent);
        o->setTag(tag);
        o->transform().setPosition(pos);
        o->addComponent<Collider>(ColliderShape::circle(radius));
        return o;
    }
    int count(const std::string& s) const {
        return static_cast<int>(std::count(log.begin(), log.end(), s));
    }
};

}  // namespace

TEST_F(PhysicsSystemTest, ChildColliderReportsToAncestorListener) {
    GameObject* sun = e.createObject("Sun");
    // The listener sits on an object without a collider; the report has to climb from the Beam to
    // its parent.
    sun->addComponent<Recorder>()->out = &log;
    GameObject* beam = e.createObject("Beam", &sun->transform());
    beam->addComponent<Collider>(ColliderShape::box({0.5f, 5}, {0, -5}));
    body("Enemy", {0, -3, 0}, 0.5f);
    e.frame(0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"stay Enemy"});
}

TEST_F(PhysicsSystemTest, StepsFollowScaledTime) {
    GameObject* a = body("A", {0, 0, 0}, 1);
    a->addComponent<Recorder>()->out = &log;
    body("B", {0.5f, 0, 0}, 1);
    e.time().setTimeScale(25);
    e.frame(1 / 60.f);
    // 25/60 is 0.4167 s: 20 steps use 0.4 s and 0.0167 s remain, less than a step, so the paused
    // frame below has nothing to run.
    EXPECT_EQ(physics.stepsLastFrame(), 20);  // 25/60 s in steps of 0.02 s, rest carried
    EXPECT_EQ(count("stay B"), 20);
    e.time().setTimeScale(0);
    log.clear();
    e.frame(1 / 60.f);
    EXPECT_EQ(physics.stepsLastFrame(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsSystemTest, DestroyedOrHiddenColliderEndsContactOnce) {
    GameObject* girl = body("Girl", {0, 0, 0}, 1);
    girl->addComponent<Recorder>()->out = &log;
    GameObject* bat = body("Enemy", {0.5f, 0, 0}, 0.5f);
    GameObject* bat2 = body("Enemy", {-0.5f, 0, 0}, 0.5f);
    e.frame(0.02f);
    // Each bat is 0.5 from the girl, well within the summed radii of 1.5.
    EXPECT_EQ(count("stay Enemy"), 2);
    e.destroy(bat);
    bat2->setActive(false);
    e.flushDestroyed();
    e.frame(0.02f);
    // A second frame would push the exit count past two if an exit were repeated.
    e.frame(0.02f);
    EXPECT_EQ(count("exit Enemy"), 2);  // the destroyed one still tells its tag
    EXPECT_EQ(count("stay Enemy"), 2);
}

TEST_F(PhysicsSystemTest, ListenersFollowAddedComponentsAndReparenting) {
    GameObject* sun = e.createObject("Sun");
    GameObject* beam = e.createObject("Beam", &sun->transform());
    beam->addComponent<Collider>(ColliderShape::circle(1));
    body("Enemy", {0.5f, 0, 0}, 0.5f);
    e.frame(0.02f);
    EXPECT_TRUE(log.empty());  // nobody listens yet
    // The contact already exists when the listener arrives, so listeners cannot be fixed at the
    // moment a contact begins.
    sun->addComponent<Recorder>()->out = &log;
    e.frame(0.02f);
    EXPECT_EQ(count("stay Enemy"), 1);
    GameObject* other = e.createObject("Other");
    std::vector<std::string> otherLog;
    other->addComponent<Recorder>()->out = &otherLog;
    // The beam keeps its world position and so its overlap; only the receiver changes, and the
    // Sun's count stays at one.
    beam->transform().setParent(&other->transform(), true);
    e.frame(0.02f);
    EXPECT_EQ(count("stay Enemy"), 1);
    EXPECT_EQ(otherLog.size(), 1u);
}

TEST_F(PhysicsSystemTest, AGrowingColliderKeepsItsContact) {
    GameObject* bullet = body("Bullet", {0, 0, 0}, 0.5f);
    bullet->addComponent<Recorder>()->out = &log;
    body("Enemy", {0.9f, 0, 0}, 0.5f);
    for (int i = 0; i < 10; ++i) {
        // The scale runs from 1.0 to 1.9. The circles overlap from the start, 0.9 apart with radii
        // summing to 1.0, so a resize that rebuilt the contact would show up as an exit.
        float s = 1.0f + 0.1f * static_cast<float>(i);
        bullet->transform().setLocalScale({s, s, 1});
        e.frame(0.02f);
    }
    EXPECT_EQ(count("stay Enemy"), 10);
    EXPECT_EQ(count("exit Enemy"), 0);
}
