// Sequences: the timeline of tweens, intervals and callbacks, loops of the whole, and what a
// sequence takes and refuses.
#include "engine/tween/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

// Plays sequences in frames of a quarter second and compares the driven values, callback counts
// and log with a timeline worked out by hand. A sequence collects tweens, intervals and callbacks,
// then plays them as one, with loops and completion applying to the whole. Entries are accepted
// until it has started, and a tween can join if it has not started and has no other sequence. From
// then on the sequence drives the tween, and the tween's own handle cannot stop it.
class SequenceTest : public tweentest::TweenFixture {
protected:
    // Driven through ValueOf, next to the fixture's value, which Value drives. The test framework
    // builds a new fixture for each test, so they start at 0 every time.
    float a = 0, b = 0;
};

TEST_F(SequenceTest, Sequence_TimelineOfTweensIntervalsAndCallbacks) {
    int called = 0, completed = 0;
    float bWhenCalled = -1;
    Tweens::NewSequence()
        .Append(ValueOf(a, 1, 1))
        .AppendInterval(0.5f)
        .AppendCallback([&] {
            ++called;
            // Records b at the moment of the call. The -1 it starts with would show that the
            // callback did not run.
            bWhenCalled = b;
        })
        .Append(ValueOf(b, 1, 0.5f))
        .OnComplete([&] { ++completed; });
    struct Expect {
        int frames;
        float a, b;
        int called, completed;
    };
    // The frames add up to 0.25, 1, 1.25, 1.5, 1.75, 2 and 3 s. At 1.5 s the callback fires and
    // b's tween is due in the same frame, but b is still 0. The last row shows that completion is
    // not reported twice.
    const Expect steps[] = {
        {1, 0.25f, 0, 0, 0}, {3, 1, 0, 0, 0}, {1, 1, 0, 0, 0},  // 1.25: in the interval
        {1, 1, 0, 1, 0},                                        // 1.5: the callback, b not begun
        {1, 1, 0.5f, 1, 0},  {1, 1, 1, 1, 1}, {4, 1, 1, 1, 1},
    };
    double at = 0;
    for (const auto& s : steps) {
        Frames(s.frames);
        at += s.frames * kFrame;
        EXPECT_FLOAT_EQ(a, s.a) << "at " << at;
        EXPECT_FLOAT_EQ(b, s.b) << "at " << at;
        EXPECT_EQ(called, s.called) << "at " << at;
        EXPECT_EQ(completed, s.completed) << "at " << at;
    }
    EXPECT_FLOAT_EQ(bWhenCalled, 0);
}

TEST_F(SequenceTest, Sequence_JoinInsertAndPrependInterval) {
    float c = 0;
    // After the shift a runs from 0.5 to 1.5, b from 0.5 to 1 and c from 1 to 1.5. PrependInterval
    // comes last in the chain and must still move the entries already placed, including the one
    // inserted at a fixed time.
    Tweens::NewSequence()
        .Append(ValueOf(a, 1, 1))
        .Join(ValueOf(b, 1, 0.5f))          // with a, at 0
        .Insert(0.5f, ValueOf(c, 1, 0.5f))  // from 0.5 to 1
        .PrependInterval(0.5f);             // everything half a second later
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
    Frames(1);
    // At 0.75 s, a quarter of a and half of b are done, and c has not begun.
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 1);
}

TEST_F(SequenceTest, Sequence_TweensOfOnePropertyHandOverInLoops) {
    // A fade in, a hold and a fade out of one value, as a logo sequence does, played twice.
    struct Case {
        LoopType type;
        std::vector<float> samples;
    };
    // One pass lasts 1.5 s, six frames, and the thirteenth sample lies past the end. Both loop
    // types expect the same values because fade in, hold and fade out read the same backwards.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 1, 1, 1, 0.5f, 0, 0.5f, 1, 1, 1, 0.5f, 0, 0}},
        {LoopType::Yoyo, {0.5f, 1, 1, 1, 0.5f, 0, 0.5f, 1, 1, 1, 0.5f, 0, 0}},
    };
    for (const auto& c : cases) {
        // Both cases drive the same variable, so it has to be back at 0 before the next sequence
        // takes its start value.
        value = 0;
        Tweens::NewSequence()
            .Append(Value(1, 0.5f))
            .AppendInterval(0.5f)
            .Append(Value(0, 0.5f))
            .SetLoops(2, c.type);
        EXPECT_EQ(Samples(13), c.samples) << "loop type " << static_cast<int>(c.type);
    }
    // Restarting rewinds to where the first tween began, not to where the last one did.
    value = 0.2f;
    // A pass is four frames: 0.6, 1, 0.8, and then the loop point. There the value is already back
    // at 0.2, the start of the second pass, not at the 0.6 the first pass ended on.
    Tweens::NewSequence().Append(Value(1, 0.5f)).Append(Value(0.6f, 0.5f)).SetLoops(2, LoopType::Restart);
    EXPECT_THAT(Samples(5),
                testing::Pointwise(testing::FloatNear(1e-5f), std::vector<float>{0.6f, 1, 0.8f, 0.2f, 0.6f}));
}

TEST_F(SequenceTest, Sequence_YoyoRunsCallbacksBothWays) {
    int called = 0;
    Tweens::NewSequence()
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++called; })
        .AppendInterval(0.5f)
        .SetLoops(2, LoopType::Yoyo);
    // The callback sits at 0.5 s of a pass lasting 1 s. It is passed forwards by 0.75 s, and again
    // at 1.5 s on the way back.
    Frames(3);
    EXPECT_EQ(called, 1);
    Frames(5);
    EXPECT_EQ(called, 2);
}

TEST_F(SequenceTest, Sequence_OwnsItsTweens) {
    Tweener inner = Value(1, 1);
    Sequence sequence = Tweens::NewSequence().Append(inner);
    EXPECT_FALSE(inner.IsPlaying());
    // Killing an inner tween by its own handle is refused with a log entry, and the tween stays
    // active. It ends together with its sequence, as KillAll shows below.
    inner.Kill();
    EXPECT_TRUE(Logged().Contains("played by its sequence"));
    EXPECT_TRUE(inner.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Tweens::KillAll();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, Sequence_RefusesTweensThatStartedOrBelongElsewhere) {
    Tweener running = ValueOf(a, 1, 1);
    // One frame is enough to count as started, which bars running from a sequence. held is barred
    // for another reason: the sequence made next already owns it.
    Frames(1);
    Tweener held = ValueOf(b, 1, 1);
    Tweens::NewSequence().Append(held);
    Logged().Clear();
    // Both entries are refused and logged one by one. A refused tween is left as it was, so
    // running goes on by itself.
    Tweens::NewSequence().Append(running).Append(held);
    EXPECT_EQ(Logged().Count("Sequence entry ignored"), 2);
    EXPECT_TRUE(running.IsPlaying());

    Sequence late = Tweens::NewSequence().Append(ValueOf(value, 1, 1));
    Frames(1);
    // The sequence has played a frame, so its timeline is closed. Had the 5 s been added, it would
    // still be active after the four frames in total that its tween needs.
    late.AppendInterval(5);
    EXPECT_EQ(Logged().Count("Sequence entry ignored"), 3);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(late.IsActive()) << "the refused interval did not lengthen it";
}

TEST_F(SequenceTest, Sequence_EndlessTweenInsidePlaysOnce) {
    // An endless entry would leave the sequence without an end, so its loops are dropped and it
    // takes 0.5 s, its single play.
    Sequence sequence = Tweens::NewSequence().Append(Value(1, 0.5f).SetLoops(-1, LoopType::Yoyo));
    EXPECT_TRUE(Logged().Contains("endless tween plays once"));
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, Sequence_GoesOnWhenATweenTargetIsDestroyed) {
    auto* doomed = Create("Doomed");
    int completed = 0;
    Tweens::NewSequence()
        .Append(Tweens::Scale(doomed->transform, 2, 0.5f))
        .Append(Value(1, 0.5f))
        .OnComplete([&] { ++completed; });
    Frames(1);
    // The target goes away halfway through the first tween. The sequence must pass over that
    // entry, still play the second tween to its end and report completion within the planned 1 s.
    DestroyImmediate(doomed);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, DelayedCall_FiresOnceOrNotAtAllWhenKilled) {
    int called = 0;
    Tween kept = Tweens::DelayedCall(0.75f, [&] { ++called; });
    // Adds 10 instead of 1, so that a call which fires in spite of Kill could not be mistaken for
    // the kept one.
    Tween cancelled = Tweens::DelayedCall(0.75f, [&] { called += 10; });
    Frames(2);
    cancelled.Kill();
    Frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(kept.IsActive());
    // Another second passes to show that the call does not repeat.
    Frames(4);
    EXPECT_EQ(called, 1);
}

}  // namespace
