/*
 * Checks what outside control does to a sequence: killing, pausing, restarting, completing and
 * linking it to a lifetime, also from inside its own callbacks. Most tests build the same
 * three-step timeline, play part of it, use one control and then read the target's value and the
 * log of callbacks. The log matters as much as the value, since it shows which callbacks ran, how
 * often and in what order.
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

// Moves x to 10, 20 and 30 in one second each, so "a" falls at 1, "b" at 2 and "c" at 3, with
// "complete" after "c". At 1.5 s x is therefore 15 and just "a" has been logged.
SequencePtr threeCalls(Probe& p) {
    auto s = std::make_shared<Sequence>();
    s->append(p.toX(10, 1))
        .appendCallback(p.note("a"))
        .append(p.toX(20, 1))
        .appendCallback(p.note("b"))
        .append(p.toX(30, 1))
        .appendCallback(p.note("c"));
    s->onComplete(p.note("complete"));
    return s;
}

}  // namespace

TEST(TweenSequenceControl, KillStopsEveryLaterStepAndCallback) {
    Probe p;
    auto s = threeCalls(p);
    play(*s, 1.5f);
    s->kill();
    float frozen = p.x;
    // A kill is final: neither time nor any of these controls may bring the sequence back, move x
    // or run a callback.
    s->update(10);
    s->complete();
    s->restart();
    s->play();
    s->update(10);
    EXPECT_EQ(p.log, std::vector<std::string>{"a"});
    EXPECT_EQ(p.x, frozen);
    EXPECT_FALSE(s->isActive());
    EXPECT_FALSE(s->isPlaying());
}

TEST(TweenSequenceControl, KillFromInsideItsOwnCallbackStopsTheRestOfThatUpdate) {
    Probe p;
    auto s = threeCalls(p);
    // A plain pointer is enough here, as s outlives the update; capturing the shared pointer would
    // make the sequence own itself through its callback.
    Sequence* raw = s.get();
    s->insertCallback(1, [&] {
        p.log.push_back("killer");
        raw->kill();
    });
    s->update(10);  // would pass every callback
    EXPECT_EQ(p.log, (std::vector<std::string>{"a", "killer"}));
    // The step to 20 also starts at 1 and was added before the killer, so it came first.
    EXPECT_EQ(p.x, 20.0f);
}

TEST(TweenSequenceControl, KillFromANestedCallbackKillsTheHolderToo) {
    Probe p;
    auto outer = std::make_shared<Sequence>();
    auto inner = std::make_shared<Sequence>();
    Sequence* holder = outer.get();
    // The kill comes from the inner sequence while the outer one is driving it, so both must stop:
    // the second inner callback and the outer one stay out of the log.
    inner->appendCallback([&] { holder->kill(); }).appendCallback(p.note("inner after"));
    outer->append(inner).appendCallback(p.note("outer after"));
    outer->update(1);
    EXPECT_TRUE(p.log.empty());
    EXPECT_FALSE(inner->isActive());
}

TEST(TweenSequenceControl, ACallbackThatDropsTheLastOwnerIsSafe) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    // The callback resets s itself through its address, so the last outside reference goes while
    // update is still running. The sequence must stay alive until that update returns, and since
    // it was dropped and not killed, "after" still runs.
    SequencePtr* owner = &s;
    s->appendCallback([owner] { owner->reset(); }).appendCallback(p.note("after"));
    Sequence* raw = s.get();
    raw->update(1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(p.log, std::vector<std::string>{"after"});
}

TEST(TweenSequenceControl, StepsAddedDuringPlayJoinAfterTheUpdate) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    Sequence* raw = s.get();
    // The new callback is appended at 1 s, after the move. The first update stops at 0.5 and the
    // second goes to 1.5, which passes it.
    s->appendCallback([&] { raw->appendCallback(p.note("late")); }).append(p.toX(1, 1));
    s->update(0.5f);
    EXPECT_TRUE(p.log.empty());
    s->update(1);
    EXPECT_EQ(p.log, std::vector<std::string>{"late"});
}

TEST(TweenSequenceControl, PausePlayAndState) {
    Probe p;
    auto s = threeCalls(p);
    EXPECT_TRUE(s->isPlaying());
    play(*s, 0.5f);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Time given while paused is lost, not saved up: elapsed stays at 0.5 and x at 5.
    play(*s, 5);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(s->elapsed(), 0.5f);
    s->play();
    // 0.5 s before the pause and 2.5 s now make the full 3 s.
    play(*s, 2.5f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isComplete());
    EXPECT_TRUE(s->isActive());
    EXPECT_EQ(p.x, 30.0f);
    s->play();  // a finished sequence stays finished
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(p.log.back(), "complete");
}

TEST(TweenSequenceControl, RestartGoesBackToTheStartValuesAndPlaysAgain) {
    Probe p;
    p.x = 4;
    auto s = threeCalls(p);
    play(*s, 3.0f);
    s->restart();
    // The start value 4 was read when the first step began, and restart writes it back at once,
    // before any further update.
    EXPECT_EQ(p.x, 4.0f);
    EXPECT_FALSE(s->isComplete());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->elapsed(), 0.0f);
    play(*s, 1.5f);
    EXPECT_FLOAT_EQ(p.x, 15.0f);
    // The log keeps the first run, and the last "a" comes from the second.
    EXPECT_EQ(p.log, (std::vector<std::string>{"a", "b", "c", "complete", "a"}));
}

TEST(TweenSequenceControl, RestartFromItsOwnOnCompleteLoopsIt) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    Sequence* raw = s.get();
    int runs = 0;
    s->append(p.toX(1, 1)).onComplete([&] {
        // Restarts after runs one and two, so three runs of 1 s fit in the 5 s played and the
        // third is left complete.
        if (++runs < 3) raw->restart();
    });
    play(*s, 5);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(s->isComplete());
}

TEST(TweenSequenceControl, CompleteRunsWhatIsLeftInOrderAndLandsTheEnd) {
    Probe p;
    auto s = threeCalls(p);
    play(*s, 1.5f);
    s->complete();
    EXPECT_EQ(p.log, (std::vector<std::string>{"a", "b", "c", "complete"}));
    EXPECT_EQ(p.x, 30.0f);
    EXPECT_TRUE(s->isComplete());
    // Completing or updating a finished sequence adds nothing, so the log stays at four entries.
    s->complete();
    s->update(1);
    EXPECT_EQ(p.log.size(), 4u);
}

TEST(TweenSequenceControl, CompleteAnEndlessLoopFinishesItsCurrentCycle) {
    Probe p;
    auto s = std::make_shared<Sequence>();
    s->append(p.toX(10, 1)).appendCallback(p.note("cycle end"));
    s->setLoops(-1);
    s->onComplete(p.note("complete"));
    play(*s, 2.5f);
    // At 2.5 s two cycles have ended and the third is half done. An endless loop has no last cycle
    // to jump to, so complete finishes this one, which gives the third "cycle end".
    s->complete();
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.log, (std::vector<std::string>{"cycle end", "cycle end", "cycle end", "complete"}));
    EXPECT_TRUE(s->isComplete());
}

TEST(TweenSequenceControl, ALinkedSequenceDiesWithItsLifetime) {
    Probe p;
    auto life = std::make_shared<int>(0);
    auto s = threeCalls(p);
    s->setLink(life);
    EXPECT_TRUE(s->isLinkedTo(life));
    play(*s, 1.5f);
    life.reset();
    // The update notices that the lifetime is gone before it moves on, so "b" and "c" do not run
    // although 10 s would pass both.
    s->update(10);
    EXPECT_FALSE(s->isActive());
    EXPECT_EQ(p.log, std::vector<std::string>{"a"});
}

TEST(TweenSequenceControl, AStepOnAGoneTargetIsSkippedAndTheRestRuns) {
    Probe p;
    auto life = std::make_shared<int>(0);
    float held = 0;
    auto s = std::make_shared<Sequence>();
    // Here the lifetime belongs to one step, not to the whole sequence as with setLink, so losing
    // it silences that step alone.
    s->append(to<float>(
                  life, [&] { return held; }, [&](const float& v) { held = v; }, 10.0f, 1.0f))
        .appendCallback(p.note("after"))
        .append(p.toX(5, 1));
    play(*s, 0.5f);
    float before = held;
    life.reset();
    // The step still takes up its time but no longer writes held, and the callback and the move of
    // x after it run as usual.
    s->update(10);
    EXPECT_EQ(held, before);
    EXPECT_EQ(p.log, std::vector<std::string>{"after"});
    EXPECT_EQ(p.x, 5.0f);
}
