/*
 * Checks repeated and nested sequences. A table covers where x stands after a given time for
 * restart and yoyo loops, with absolute and relative steps; further tests cover callbacks per
 * pass, loops of almost no length, and sequences held as steps of others. A restart loop begins
 * each cycle from the start values, while a yoyo loop plays every second cycle backwards. Nested
 * sequences follow the time and direction of their holder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTestKit.h"

using namespace engine::tween;
using tweentest::play;
using tweentest::Probe;

namespace {

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    bool relative;  // x starts at 2; the step goes to 10, or by 10 when relative
    float at;
    float expectedX;
    bool complete;
};

// With an absolute step x covers 8 in one second: 1.5 s is halfway through the second cycle, so 2
// + 8 * 0.5 = 6. The relative step gives 2 + 10 * 0.5 = 7, where a step that piled up would give
// 17. A yoyo at 1.25 s has come a quarter of the way back, leaving 2 + 8 * 0.75 = 8.
const std::vector<LoopCase> LOOPS = {
    {"restart, mid second loop", 3, LoopType::Restart, false, 1.5f, 6, false},
    {"restart, last loop ends on the end value", 3, LoopType::Restart, false, 3, 10, true},
    {"restart, a relative step does not pile up", 2, LoopType::Restart, true, 1.5f, 7, false},
    {"restart, relative, end", 2, LoopType::Restart, true, 2, 12, true},
    {"yoyo, coming back", 2, LoopType::Yoyo, false, 1.25f, 8, false},
    {"yoyo, back on the start value", 2, LoopType::Yoyo, false, 2, 2, true},
    {"yoyo, a relative move returns", 2, LoopType::Yoyo, true, 2, 2, true},
    {"yoyo, odd count ends on the end value", 3, LoopType::Yoyo, true, 3, 12, true},
    {"endless restart", -1, LoopType::Restart, false, 100.25f, 4, false},
    {"endless yoyo, odd cycle runs backwards", -1, LoopType::Yoyo, false, 101.25f, 8, false},
};

}  // namespace

TEST(TweenSequenceLoops, CountTypeAndRelativeSteps) {
    for (const LoopCase& c : LOOPS) {
        SCOPED_TRACE(c.name);
        Probe p;
        // Set before playing, because the step reads its start value when it begins.
        p.x = 2;
        auto s = std::make_shared<Sequence>();
        s->append(p.toX(c.relative ? 10.0f : 10.0f, 1)->setRelative(c.relative));
        s->setLoops(c.loops, c.type);
        play(*s, c.at);
        EXPECT_FLOAT_EQ(p.x, c.expectedX);
        EXPECT_EQ(s->isComplete(), c.complete);
    }
}

TEST(TweenSequenceLoops, RestartLoopGoesBackToEveryStartValueBeforeTheNextCycle) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    s->append(p.toX(10, 1)).append(p.toY(5, 1));
    s->setLoops(2);
    // Ends exactly on the border between cycles, where the values must not yet jump back to the
    // start.
    play(*s, 2.0f);
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.y, 5.0f);  // a cycle that ends exactly on the frame shows its end
    play(*s, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_EQ(p.y, 0.0f);  // not left at 5 until its step comes round
}

TEST(TweenSequenceLoops, CallbacksRunOncePerPassEvenWithinOneUpdate) {
    Probe p;
    auto restart = std::make_shared<Sequence>();
    restart->appendInterval(0.25f)
        .appendCallback(p.note("a"))
        .appendInterval(0.5f)
        .appendCallback(p.note("b"));
    restart->setLoops(3);
    restart->onComplete(p.note("done"));
    // Three cycles of 0.75 s are 2.25 s, so this one update passes all of them and may neither
    // skip nor merge a callback.
    restart->update(10);
    EXPECT_EQ(p.log, (std::vector<std::string>{"a", "b", "a", "b", "a", "b", "done"}));
    EXPECT_EQ(restart->completedLoops(), 3);

    // A yoyo plays the timeline backwards on the way back, callbacks too.
    p.log.clear();
    auto yoyo = std::make_shared<Sequence>();
    yoyo->insertCallback(0.25f, p.note("a")).insertCallback(0.75f, p.note("b")).appendInterval(1);
    yoyo->setLoops(2, LoopType::Yoyo);
    // Stops between the two callbacks of the forward pass; the next update then runs "b" going
    // forward, and "b" and "a" coming back.
    yoyo->update(0.5f);
    EXPECT_EQ(p.log, std::vector<std::string>{"a"});
    yoyo->update(10);
    EXPECT_EQ(p.log, (std::vector<std::string>{"a", "b", "b", "a"}));
}

TEST(TweenSequenceLoops, EndlessLoopOfNothingRunsOncePerUpdateAndNeverStalls) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    s->appendCallback(p.note("tick"));
    s->setLoops(-1);
    // The cycle has no length, so no amount of time would ever use it up. One pass per update
    // keeps the loop from running for ever.
    for (int i = 0; i < 3; ++i) s->update(1.0f);
    EXPECT_EQ(p.log.size(), 3u);
    EXPECT_FALSE(s->isComplete());

    // Tiny cycles and a huge step: bounded work, still on a cycle boundary.
    int calls = 0;
    auto tiny = std::make_shared<Sequence>();
    tiny->appendCallback([&] { ++calls; }).appendInterval(0.001f);
    tiny->setLoops(-1);
    // A million seconds hold about a thousand million cycles of 0.001 s, so running each of them
    // would hang the test. The limit of 2000 calls shows that whole cycles are skipped.
    tiny->update(1e6f);
    EXPECT_GT(calls, 0);
    EXPECT_LT(calls, 2000);
}

TEST(TweenSequenceNested, ANestedSequenceIsOneStepOfItsHolder) {
    Probe p;
    auto inner = std::make_shared<Sequence>();
    inner->append(p.toX(10, 1)).appendCallback(p.noteX("inner"));
    inner->setLoops(2, LoopType::Yoyo);
    inner->onComplete(p.note("inner done"));
    auto outer = std::make_shared<Sequence>();
    outer->appendCallback(p.note("start"))
        .append(inner)
        .append(p.toY(4, 1))
        .appendCallback(p.noteX("end"));
    EXPECT_TRUE(inner->isNested());
    // Two passes of the 1 s inner sequence and the 1 s move of y; the loops of the inner one count
    // towards its length.
    EXPECT_FLOAT_EQ(outer->duration(), 3.0f);
    // At 1.5 s the inner sequence is halfway back from 10.
    play(*outer, 1.5f);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    inner->update(5.0f);  // a held sequence is only driven by its holder
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    play(*outer, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    outer->update(5.0f);
    // "inner" sits at the end of the inner timeline, so it runs once as the forward pass arrives
    // and once as the backward pass leaves, with x at 10 both times. The yoyo then brings x back
    // to 0 before "end" is logged.
    std::vector<std::string> expected = {"start", "inner@" + std::to_string(10.0f),
                                         "inner@" + std::to_string(10.0f), "inner done",
                                         "end@" + std::to_string(0.0f)};
    EXPECT_EQ(p.log, expected);
    EXPECT_EQ(p.y, 4.0f);
}

TEST(TweenSequenceNested, JoinedEndlessWalkCyclePausesAndResumes) {
    // A hop joined with a two-part squash, looping for ever.
    Probe p;
    auto squash = std::make_shared<Sequence>();
    squash->append(p.toY(0.7f, 1)).append(p.toY(1, 1));
    auto walk = std::make_shared<Sequence>();
    walk->append(p.toX(1, 2)).join(squash);
    walk->setLoops(-1);
    // The squash starts from this value, and each new cycle returns to it.
    p.y = 1;
    play(*walk, 5.0f);  // 2.5 cycles
    // One second into the third cycle the hop is half done, and the first squash part has just
    // landed.
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_FLOAT_EQ(p.y, 0.7f);
    walk->pause();
    EXPECT_FALSE(walk->isPlaying());
    play(*walk, 3.0f);
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    walk->play();
    play(*walk, 0.5f);
    // Half a second later the hop is at three quarters and y is halfway from 0.7 back to 1.
    EXPECT_FLOAT_EQ(p.x, 0.75f);
    EXPECT_FLOAT_EQ(p.y, 0.85f);
    EXPECT_EQ(walk->completedLoops(), 2);
}

TEST(TweenSequenceNested, NestedSequenceInsideAYoyoPlaysBackwards) {
    Probe p;
    auto inner = std::make_shared<Sequence>();
    inner->append(p.toX(10, 1)).appendCallback(p.note("turn"));
    auto outer = std::make_shared<Sequence>();
    outer->append(inner).append(p.toY(10, 1));
    outer->setLoops(2, LoopType::Yoyo);
    // A pass takes 2 s, so 2.5 s is half a second into the way back. The last step is undone
    // first: y falls to 5 while x waits at 10.
    play(*outer, 2.5f);
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, 5.0f);
    play(*outer, 1.0f);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_EQ(p.y, 0.0f);
    play(*outer, 0.5f);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_TRUE(outer->isComplete());
    // One "turn" at 1 s going forward and one at 3 s coming back, passed on to the nested sequence
    // by its holder.
    EXPECT_EQ(p.log, (std::vector<std::string>{"turn", "turn"}));
}
