// Tween timing on the stepped clock: loops, relative ends, delays, callbacks, kill and complete,
// scaled and unscaled time, targets that go away.
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

// Starts a delayed call and an Invoke of the same length at the same moment: early in a frame
// (Start) and after the clock moved (Update).
class TweenTimingProbe : public Behaviour {
    ENGINE_COMPONENT(TweenTimingProbe, Behaviour)
public:
    int invokedInStart = -1, delayedInStart = -1;
    int invokedInUpdate = -1, delayedInUpdate = -1;
    void Start() override {
        Invoke("MarkStart", 1.0f);
        Tweens::DelayedCall(1.0f, [this] { delayedInStart = Time::frameCount; });
    }
    void Update() override {
        if (updated_) return;
        updated_ = true;
        Invoke("MarkUpdate", 1.0f);
        Tweens::DelayedCall(1.0f, [this] { delayedInUpdate = Time::frameCount; });
    }
    void MarkStart() { invokedInStart = Time::frameCount; }
    void MarkUpdate() { invokedInUpdate = Time::frameCount; }

private:
    bool updated_ = false;
};

ENGINE_REGISTER(TweenTimingProbe)
void TweenTimingProbe::Reflect(TypeBuilder<TweenTimingProbe>& t) {
    t.Method("MarkStart", &TweenTimingProbe::MarkStart).Method("MarkUpdate", &TweenTimingProbe::MarkUpdate);
}

using TweenTest = tweentest::TweenFixture;

TEST_F(TweenTest, Tween_PlaysToItsEndThenCompletesAndIsKilledOnce) {
    std::vector<std::string> events;
    Tweener t = Value(1, 1)
                    .OnStart([&] { events.push_back("start"); })
                    .OnComplete([&] { events.push_back("complete"); })
                    .OnKill([&] { events.push_back("kill"); });
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(Samples(5), (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // a handle to a finished tween does nothing
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, Tween_LoopKinds) {
    struct Case {
        LoopType type;
        std::vector<float> samples;  // one play of 1 s, two plays, quarter-second frames
    };
    const Case cases[] = {
        {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1, 1}},
        {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}},
        {LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2, 2}},
    };
    for (const auto& c : cases) {
        value = 0;
        int completed = 0;
        Value(1, 1).SetLoops(2, c.type).OnComplete([&] { ++completed; });
        EXPECT_EQ(Samples(9), c.samples) << "loop type " << static_cast<int>(c.type);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, Tween_EndlessLoopsNeverComplete) {
    int completed = 0;
    Tweener t = Value(1, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(41);  // 10.25 s: the eleventh play, which goes forward
    EXPECT_FLOAT_EQ(value, 0.25f);
    Frames(4);  // the twelfth goes back
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completed, 0);
    t.Complete();  // ends after the current play, on the end value
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, Tween_RelativeEndAddsToTheValueAtTheStart) {
    value = 5;
    Value(2, 1).SetRelative().SetDelay(0.5f);
    Frames(1);
    value = 10;  // changed during the delay: the start is read when the delay has passed
    Frames(5);
    EXPECT_FLOAT_EQ(value, 12);
}

TEST_F(TweenTest, Tween_DelayWaitsThenStartsFromTheCurrentValue) {
    int started = 0;
    Value(1, 1).SetDelay(0.5f).OnStart([&] { ++started; });
    Frames(1);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(value, 0);
    Frames(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Samples(4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, Tween_EaseByNumberAndTheDefault) {
    struct Case {
        int number;  // -1: not set
        float atHalf;
    };
    const Case cases[] = {{-1, 0.75f}, {0, 0.75f}, {1, 0.5f}, {5, 0.25f}, {6, 0.75f}, {9, 0.875f}};
    for (const auto& c : cases) {
        value = 0;
        Tweener t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1, 1);
        if (c.number >= 0) t.SetEase(c.number);
        Frames(2);
        EXPECT_FLOAT_EQ(value, c.atHalf) << "ease number " << c.number;
        t.Kill();
    }
}

TEST_F(TweenTest, Tween_KillByTargetWithOrWithoutComplete) {
    for (bool complete : {false, true}) {
        auto* object = Create("Mover");
        int completed = 0, killed = 0;
        Tweens::LocalMove(object->transform, {10, 0, 0}, 1)
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++completed; })
            .OnKill([&] { ++killed; });
        Frames(2);
        EXPECT_FLOAT_EQ(object->transform->LocalPosition().x, 5);
        EXPECT_TRUE(Tweens::IsTweening(object->transform));
        EXPECT_EQ(Tweens::Kill(object->transform, complete), 1);
        EXPECT_FALSE(Tweens::IsTweening(object->transform));
        Frames(4);
        EXPECT_FLOAT_EQ(object->transform->LocalPosition().x, complete ? 10 : 5);
        EXPECT_EQ(completed, complete ? 1 : 0);
        EXPECT_EQ(killed, 1);
    }
}

TEST_F(TweenTest, Tween_KillAllStopsTweensAndDelayedCalls) {
    int called = 0;
    Value(1, 1);
    Tweens::DelayedCall(0.5f, [&] { ++called; });
    Tweens::DelayedCall(
        0.5f, [&] { ++called; }, true);
    Frames(1);
    EXPECT_EQ(Tweens::KillAll(), 3);
    Frames(8);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(called, 0);
}

TEST_F(TweenTest, Tween_UnscaledRunsWhileTimeScaleIsZero) {
    float scaled = 0, unscaled = 0;
    int scaledCalls = 0, unscaledCalls = 0;
    ValueOf(scaled, 1, 1);
    ValueOf(unscaled, 1, 1).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tweens::DelayedCall(
        0.5f, [&] { ++unscaledCalls; }, true);
    Time::timeScale = 0;
    Frames(2);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    Time::timeScale = 0.5f;
    Frames(2);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_EQ(scaledCalls, 0);
    Frames(2);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, Tween_DestroyedTargetStopsSilently) {
    auto* object = Create("Doomed");
    int calls = 0;
    Tweener t = Tweens::Scale(object->transform, 3, 1)
                    .OnUpdate([&] { ++calls; })
                    .OnComplete([&] { ++calls; })
                    .OnKill([&] { ++calls; });
    Frames(1);
    int before = calls;
    DestroyImmediate(object);
    Frames(6);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(TweenTest, Tween_PausePlayAndRestart) {
    int started = 0;
    Tweener t = Value(1, 1).OnStart([&] { ++started; });
    Frames(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    t.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.75f);
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(Samples(4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, Tween_ZeroDurationEndsOnItsFirstStep) {
    int completed = 0;
    Value(4, 0).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(value, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, Tween_DelayedCallFiresWithAnInvokeMadeAtTheSameMoment) {
    auto* probe = Create("Probe")->AddComponent<TweenTimingProbe>();
    Frames(8);
    EXPECT_GT(probe->invokedInStart, 0);
    EXPECT_EQ(probe->delayedInStart, probe->invokedInStart);
    EXPECT_GT(probe->invokedInUpdate, probe->invokedInStart);
    EXPECT_EQ(probe->delayedInUpdate, probe->invokedInUpdate);
}

TEST_F(TweenTest, Tween_RotationsTakeTheShortWayUnlessRelative) {
    auto* object = Create("Turner");
    object->transform->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(object->transform, {0, 0, 30}, 1).SetEase(Ease::Linear);
    Frames(1);  // 40 degrees in all, through 0
    EXPECT_TRUE(object->transform->LocalRotation() == Quaternion::Euler(0, 0, 0));
    Frames(3);
    EXPECT_TRUE(object->transform->LocalRotation() == Quaternion::Euler(0, 0, 30));

    Tweens::LocalRotate(object->transform, {0, 0, 720}, 1).SetRelative().SetEase(Ease::Linear);
    Frames(1);
    EXPECT_TRUE(object->transform->LocalRotation() == Quaternion::Euler(0, 0, 210));
}

TEST_F(TweenTest, Tween_MissingObjectGivesAnEmptyHandle) {
    Tweener t = Tweens::Move(nullptr, {1, 2, 3}, 1).SetEase(Ease::InQuad).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    EXPECT_TRUE(Logged().Contains("Tween of a missing Transform ignored"));
}

}  // namespace
