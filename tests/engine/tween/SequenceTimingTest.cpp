/*
 * Checks when steps and callbacks happen and what values they leave. A table builds small
 * timelines with append, join, insert and intervals and samples the targets at given times; the
 * other tests cover start values, callback order, long updates, rounding of frame times and time
 * scales. A recurring rule is that the size of the updates must not change the outcome: one long
 * update has to land each passed step and run its callbacks just as many short ones would.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTestKit.h"

using namespace engine::tween;
using tweentest::play;
using tweentest::Probe;

namespace {

struct Sample {
    float time, x, y;
};

struct TimingCase {
    const char* name;
    // Adds the steps to an empty sequence; the probe holds the x and y they move, both starting
    // from 0.
    std::function<void(Sequence&, Probe&)> build;
    std::vector<Sample> samples;  // in time order
    float duration;
};

// In the row where the next append waits, x runs from 0 to 1 s and y from 0 to 2 s, so the last
// step starts at 2 and is halfway from 10 to 0 at 2.5 s, giving x = 5.
const std::vector<TimingCase> TIMING = {
    {"append runs steps one after another",
     [](Sequence& s, Probe& p) { s.append(p.toX(10, 1)).append(p.toX(20, 1)); },
     {{0.5f, 5, 0}, {1, 10, 0}, {1.5f, 15, 0}, {2, 20, 0}},
     2},
    {"join starts with the previous step; the next append waits for the longer one",
     [](Sequence& s, Probe& p) { s.append(p.toX(10, 1)).join(p.toY(10, 2)).append(p.toX(0, 1)); },
     {{0.5f, 5, 2.5f}, {1.5f, 10, 7.5f}, {2.5f, 5, 10}, {3, 0, 10}},
     3},
    {"a short step joined to a long one",
     [](Sequence& s, Probe& p) { s.append(p.toY(10, 2)).join(p.toX(10, 1)).append(p.toX(0, 1)); },
     {{1, 10, 5}, {2, 10, 10}, {2.5f, 5, 10}},
     3},
    {"insert places a step at a fixed time and does not move appends",
     [](Sequence& s, Probe& p) {
         // The interval ends at 2 s, so y moves from 2 to 3 s, while the inserted step has its own
         // place from 0.5 to 1.5 s.
         s.appendInterval(2).insert(0.5f, p.toX(10, 1)).append(p.toY(4, 1));
     },
     {{0.5f, 0, 0}, {1, 5, 0}, {1.5f, 10, 0}, {2.5f, 10, 2}},
     3},
    {"join after insert starts with the inserted step",
     [](Sequence& s, Probe& p) { s.insert(1, p.toX(10, 1)).join(p.toY(10, 1)); },
     {{0.5f, 0, 0}, {1.5f, 5, 5}},
     2},
    {"an interval delays what follows",
     [](Sequence& s, Probe& p) { s.appendInterval(1).append(p.toX(10, 1)).appendInterval(0.5f); },
     {{1, 0, 0}, {1.5f, 5, 0}, {2, 10, 0}},
     2.5f},
    {"a relative step is added to the value it starts from",
     [](Sequence& s, Probe& p) { s.append(p.toX(4, 1)).append(p.toX(10, 1)->setRelative()); },
     {{1, 4, 0}, {1.5f, 9, 0}, {2, 14, 0}},
     2},
};

}  // namespace

TEST(TweenSequenceTiming, StepsStartWhereTheBuilderPutsThem) {
    for (const TimingCase& c : TIMING) {
        SCOPED_TRACE(c.name);
        Probe p;
        auto s = std::make_shared<Sequence>();
        c.build(*s, p);
        EXPECT_FLOAT_EQ(s->duration(), c.duration);
        float now = 0;
        for (const Sample& at : c.samples) {
            // Samples hold absolute times but play takes a duration, so just the difference is
            // played; this is why they must be in time order.
            play(*s, at.time - now);
            now = at.time;
            EXPECT_FLOAT_EQ(p.x, at.x) << "at " << at.time;
            EXPECT_FLOAT_EQ(p.y, at.y) << "at " << at.time;
        }
    }
}

TEST(TweenSequenceTiming, StartValueIsReadWhenTheStepStartsNotWhenBuilt) {
    Probe p;
    p.x = 1;
    auto s = std::make_shared<Sequence>();
    // The timeline is a pause to 1 s, the move to 10 until 2 s, a pause to 3 s and the relative
    // move until 4 s.
    s->appendInterval(1).append(p.toX(10, 1)).appendInterval(1).append(p.toX(-2, 1)->setRelative());
    p.x = 3;  // after building
    play(*s, 0.5f);
    p.x = 6;  // something else moves the target before the step starts
    // Reaches 1.5 s. Had the step kept the 1 or the 3 seen earlier, x would be 5.5 or 6.5 here.
    play(*s, 1.0f);
    EXPECT_FLOAT_EQ(p.x, 8.0f);  // halfway from 6
    play(*s, 1.0f);
    p.x = 20;  // and again before the relative step
    // Reaches 4 s, where the relative step ends on 20 - 2 = 18.
    play(*s, 1.5f);
    EXPECT_FLOAT_EQ(p.x, 18.0f);
}

TEST(TweenSequenceTiming, CallbacksRunInTimelineOrder) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    // Callbacks sort by time first and by the order they were added second: "half" is added after
    // the move but runs at 0.5, and the one inserted at 1 follows "moved", which was already
    // there.
    s->appendCallback(p.note("start"))
        .append(p.toX(10, 1))
        .insertCallback(0.5f, p.note("half"))
        .appendCallback(p.note("moved"))
        .appendInterval(1)
        .insertCallback(1.0f, p.note("inserted at 1 after moved"))
        .appendCallback(p.note("end"));
    s->onComplete(p.note("complete"));
    play(*s, 0.125f);
    EXPECT_EQ(p.log, std::vector<std::string>{"start"});
    // Goes to 2.125 s, just past the end at 2 s, so everything left runs in a single stretch.
    play(*s, 2.0f);
    std::vector<std::string> all = {"start", "half",    "moved", "inserted at 1 after moved",
                                    "end",   "complete"};
    EXPECT_EQ(p.log, all);
    EXPECT_TRUE(s->isComplete());
}

TEST(TweenSequenceTiming, OneLongUpdateLandsEveryPassedStepBeforeTheNextMoves) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    // The curves that overshoot make this strict: each callback must see the exact end value of
    // its step, not a value from somewhere along the curve.
    s->append(p.toX(10, 1)->setEase(Ease::OutBack))
        .appendCallback(p.noteX("a"))
        .append(p.toX(0.7f, 0.5f)->setEase(Ease::InOutElastic))
        .appendCallback(p.noteX("b"))
        .append(p.toX(2.5f, 1)->setRelative())
        .appendCallback(p.noteX("c"))
        .append(p.toX(-1, 2));
    // The whole timeline lasts 5.5 s, so this single update passes it all. The relative step must
    // start from the landed 0.7 to end on 3.2.
    s->update(10.0f);
    std::vector<std::string> expected = {"a@" + std::to_string(10.0f), "b@" + std::to_string(0.7f),
                                         "c@" + std::to_string(0.7f + 2.5f)};
    EXPECT_EQ(p.log, expected);
    EXPECT_EQ(p.x, -1.0f);
    EXPECT_TRUE(s->isComplete());
}

TEST(TweenSequenceTiming, FastForwardedTurnsHoldTheirTimeAndLandEveryAngle) {
    // Turn to 45; three times to -45 and back; to 0; a pause: 8 s in all.
    float angle = 0;
    std::vector<float> landed;
    auto turn = [&](float to, float t) {
        return engine::tween::to<float>([&] { return angle; }, [&](const float& v) { angle = v; },
                                        to, t);
    };
    auto s = std::make_shared<Sequence>();
    // Each turn is followed by a callback that records the angle, so a turn that was skipped or
    // not fully landed shows up in the list.
    s->append(turn(45, 0.5f)).appendCallback([&] { landed.push_back(angle); });
    for (int i = 0; i < 3; ++i) {
        s->append(turn(-45, 1)).appendCallback([&] { landed.push_back(angle); });
        s->append(turn(45, 1)).appendCallback([&] { landed.push_back(angle); });
    }
    s->append(turn(0, 0.5f)).appendCallback([&] { landed.push_back(angle); }).appendInterval(1);
    ASSERT_FLOAT_EQ(s->duration(), 8.0f);
    // Global time scale 25 at 60 frames a second: 8 s of game time take 19.2 frames.
    const float scaledDt = (1.0f / 60.0f) * 25.0f;
    int frames = 0;
    // The frame limit ends the test with a failure instead of a hang if the sequence does not
    // finish.
    while (!s->isComplete() && frames < 100) {
        s->update(scaledDt);
        ++frames;
    }
    // 19 updates reach about 7.92 s and the twentieth passes 8 s. Losing time at each landed turn
    // would take more frames.
    EXPECT_EQ(frames, 20);
    std::vector<float> expected = {45, -45, 45, -45, 45, -45, 45, 0};
    EXPECT_EQ(landed, expected);
    EXPECT_EQ(angle, 0.0f);
}

TEST(TweenSequenceTiming, FloatFrameStepsFinishOnTheFrameTheyShould) {
    // 50 frames of 0.02 s fall a hair short of 1 s in float; the step still ends on frame 50.
    for (float dt : {0.02f, 1.0f / 60.0f, 0.1f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        Probe p;
        auto s = std::make_shared<Sequence>();
        s->append(p.toX(1, 1)).appendCallback(p.note("done"));
        int frames = 0;
        while (p.log.empty() && frames < 1000) {
            s->update(dt);
            ++frames;
        }
        // Gives 50, 60, 10 and 30 frames. A strict comparison against 1 s could need one frame
        // more where the float sum falls short.
        EXPECT_EQ(frames, static_cast<int>(std::lround(1.0f / dt)));
        EXPECT_EQ(p.x, 1.0f);
    }
}

// Covers both ways for time to stand still, a scale of 0 on the sequence and a delta of 0 from
// outside. Not even a callback at time 0 may run, although an ordinary first update would run it.
TEST(TweenSequenceTiming, ZeroTimeScaleMovesNothingAndRunsNoCallback) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    s->appendCallback(p.note("start")).append(p.toX(10, 1));
    s->setTimeScale(0);
    for (int i = 0; i < 10; ++i) s->update(0.5f);
    auto t = std::make_shared<Sequence>();
    t->appendCallback(p.note("other")).append(p.toY(10, 1));
    for (int i = 0; i < 10; ++i) t->update(0.0f);
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(s->elapsed(), 0.0f);
    s->setTimeScale(1);
    // Nothing was saved up while the scale was 0, so this counts as the first half second: "start"
    // runs now and x is halfway to 5 of 10.
    s->update(0.5f);
    EXPECT_EQ(p.log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(p.x, 5.0f);
}

TEST(TweenSequenceTiming, SequenceTimeScaleMultipliesItsDelta) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    s->append(p.toX(10, 2)).appendCallback(p.note("done"));
    s->setTimeScale(2);
    EXPECT_EQ(s->timeScale(), 2.0f);
    // Counts as 1.75 s of the 2 s step, so x is 8.75. The next 0.125 s adds the missing 0.25 s and
    // ends it exactly.
    play(*s, 0.875f);
    EXPECT_TRUE(p.log.empty());
    EXPECT_FLOAT_EQ(p.x, 8.75f);
    play(*s, 0.125f);
    EXPECT_EQ(p.log, std::vector<std::string>{"done"});
    EXPECT_TRUE(s->isComplete());
}

TEST(TweenSequenceTiming, EmptyAndCallbackOnlySequencesFinishOnTheirFirstUpdate) {
    Probe p;
    auto empty = std::make_shared<Sequence>();
    empty->onComplete(p.note("empty done"));
    auto calls = std::make_shared<Sequence>();
    calls->appendCallback(p.note("a")).appendCallback(p.note("b"));
    calls->onComplete(p.note("calls done"));
    // Neither sequence has any length, yet it takes an update to finish them; building alone runs
    // no callback. The callbacks come before the completion of their sequence.
    empty->update(0.016f);
    calls->update(0.016f);
    EXPECT_EQ(p.log, (std::vector<std::string>{"empty done", "a", "b", "calls done"}));
    EXPECT_TRUE(empty->isComplete());
    EXPECT_TRUE(calls->isComplete());
}
