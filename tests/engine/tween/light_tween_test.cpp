// The light tween library: single plays, ping-pong counts, restarts, start values, cancelling an
// object's tweens, game time only.
#include "engine/tween/light_tween.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using LightTweenTest = tweentest::TweenFixture;

// Drives light tweens in frames of a quarter second and reads back the scale, position, rotation,
// colour or alpha they have reached. A tween is started by a static call on an object, then shaped
// through chained setters on the returned handle. IsTweening and Cancel work by object, across the
// different kinds of tweens on it. These tweens are kept apart from those of the main library,
// whose KillAll does not reach them.
float ScaleX(GameObject* object) {
    return object->transform->LocalScale().x;
}

TEST_F(LightTweenTest, LightTween_PingPongGoesThereAndBackPerCycle) {
    struct Case {
        int cycles;
        double seconds;  // until it completes; 0: never
    };
    // A cycle is there and back, 0.5 s each way, so the count equals the seconds until completion.
    // Both -1 and 0 mean endless.
    const Case cases[] = {{1, 1.0}, {2, 2.0}, {-1, 0}, {0, 0}};
    for (const auto& c : cases) {
        auto* object = Create("Pulse");
        int completed = 0;
        LightTween::Scale(object, {2, 2, 2}, 0.5f).SetPingPong(c.cycles).SetOnComplete([&] { ++completed; });
        Frames(2);
        EXPECT_FLOAT_EQ(ScaleX(object), 2) << c.cycles;
        Frames(2);
        EXPECT_FLOAT_EQ(ScaleX(object), 1) << c.cycles;
        // This brings the total to 11 s, far beyond both finite cases. The callback must have run
        // once for the whole tween, not once per cycle, and not at all for the endless ones.
        Frames(40);
        EXPECT_EQ(completed, c.seconds > 0 ? 1 : 0) << c.cycles;
        EXPECT_EQ(LightTween::IsTweening(object), c.seconds == 0) << c.cycles;
        // The endless cases would otherwise run on into the next pass, with a callback that refers
        // to a completed that no longer exists.
        LightTween::Cancel(object);
    }
}

TEST_F(LightTweenTest, LightTween_OncePlaysOnceAndEasesByItsOwnNumbers) {
    auto* object = Create("Once");
    int completed = 0;
    // Ease 3 is in-quad in this library's numbering. After 0.5 s it gives 0.5 * 0.5 = 0.25, and 8
    // * 0.25 = 2.
    LightTween::Move(object, {8, 0, 0}, 1).SetOnce().SetEase(3).SetOnComplete([&] { ++completed; });
    Frames(2);
    EXPECT_FLOAT_EQ(object->transform->Position().x, 2);  // in-quad at the half: a quarter of the way
    Frames(2);
    EXPECT_FLOAT_EQ(object->transform->Position().x, 8);
    EXPECT_EQ(completed, 1);
}

TEST_F(LightTweenTest, LightTween_StartValueIsTakenAfterTheDelay) {
    auto* object = Create("Grow");
    int started = 0;
    LightTween::Scale(object, {3, 3, 3}, 1).SetFrom(Vector3{1, 1, 1} * 2).SetDelay(0.5f).SetOnStart([&] {
        ++started;
    });
    // The scale changes after the tween was set up, which shows that the start value is not
    // written before the delay is over: 5 stays at 0.25 s, and at 0.5 s it jumps to the start
    // value 2.
    object->transform->SetLocalScale({5, 5, 5});
    Frames(1);
    EXPECT_FLOAT_EQ(ScaleX(object), 5);
    EXPECT_EQ(started, 0);
    Frames(1);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(ScaleX(object), 2);
    Frames(2);
    // Half a second past the delay, the scale is halfway from 2 to 3.
    EXPECT_FLOAT_EQ(ScaleX(object), 2.5f);

    Logged().Clear();
    // A single number does not fit a tween of three-part vectors; the mismatch is logged.
    LightTween::Scale(object, {1, 1, 1}, 1).SetFrom(0.5f);
    EXPECT_TRUE(Logged().Contains("not of the tween's kind"));
}

TEST_F(LightTweenTest, LightTween_EndlessRestartSpinsAboutItsOwnAxis) {
    auto* object = Create("Spinner");
    LightTween::RotateAroundLocal(object, Vector3::Forward(), -360, 1).SetRepeat(-1);
    Frames(1);
    EXPECT_TRUE(object->transform->Rotation() == Quaternion::Euler(0, 0, -90));
    // After 2.75 s two full rounds are over and the third stands at 0.75 of -360, which is -270.
    Frames(10);  // 2.75 s
    EXPECT_TRUE(object->transform->Rotation() == Quaternion::Euler(0, 0, -270));
    EXPECT_TRUE(LightTween::IsTweening(object));
}

TEST_F(LightTweenTest, LightTween_RunsOnGameTimeOnly) {
    auto* object = Create("Frozen");
    LightTween::Scale(object, {2, 2, 2}, 1);
    Time::timeScale = 0;
    // Two seconds of frames pass with the game clock stopped, twice the tween's duration. It must
    // neither advance nor finish, and once the clock runs again it starts from its beginning: 0.5
    // s later it is at 1.5.
    Frames(8);
    EXPECT_FLOAT_EQ(ScaleX(object), 1);
    Time::timeScale = 1;
    Frames(2);
    EXPECT_FLOAT_EQ(ScaleX(object), 1.5f);
}

TEST_F(LightTweenTest, LightTween_CancelStopsEveryTweenOfTheObjectOnly) {
    auto* object = Create("Actor");
    auto* image = object->AddComponent<Image>();
    auto* group = object->AddComponent<CanvasGroup>();
    auto* other = Create("Other");
    int completed = 0;
    // The three tweens drive different things, the transform, the Image and the CanvasGroup, yet
    // belong to one object, so a single Cancel has to find them all.
    LightTween::Scale(object, {2, 2, 2}, 1).SetOnComplete([&] { ++completed; });
    LightTween::ColorTo(object, Color::Black(), 1).SetOnComplete([&] { ++completed; });
    LightTween::Alpha(object, 0, 1).SetOnComplete([&] { ++completed; });
    LightTween::Scale(other, {3, 3, 3}, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.5f);

    EXPECT_EQ(Tweens::KillAll(), 0) << "the main library keeps its own tweens";
    EXPECT_EQ(LightTween::Cancel(object), 3);
    // Cancelling leaves values where they were, here 1.5 at the halfway point, and runs no
    // completion callback. The other object's tween goes on to 3.
    Frames(4);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(ScaleX(object), 1.5f);
    EXPECT_FLOAT_EQ(ScaleX(other), 3);
}

TEST_F(LightTweenTest, LightTween_MissingElementGivesAnEmptyHandle) {
    auto* bare = Create("Bare");
    // The setters are chained on a handle without a tween behind it. They have to accept that,
    // because callers chain before they can ask IsActive.
    LightTween colour = LightTween::ColorTo(bare, Color::Red(), 1).SetPingPong(2).SetOnStart([] {});
    LightTween alpha = LightTween::Alpha(bare, 0, 1);
    EXPECT_FALSE(colour.IsActive());
    EXPECT_FALSE(alpha.IsActive());
    EXPECT_TRUE(Logged().Contains("Bare has no Image"));
    EXPECT_TRUE(Logged().Contains("Bare has no CanvasGroup"));
}

}  // namespace
