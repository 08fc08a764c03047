// The actor animation: forward and reverse actings of scale, rotation, position and colour on
// game time, their events and flags, auto-play and cancelling when disabled.
#include "framework/ui/actor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "framework/core/time_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

using Orbix::Actor::ActingType;
using Orbix::Actor::Actor;
using Orbix::Actor::LoopType;

// Ten frames make one play of 1 s. Tests that need a play to be over step one frame more, so that
// rounding in the summed time can't leave it just short of its end.
constexpr double kFrame = 0.1;

// Counts start and stop events in members. GoogleTest builds a new fixture object for each test,
// so both counters begin at zero.
class ActorTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        // The screen size is static and some tests change it, so it is set back before the next
        // test runs.
        engine::Screen::SetSize(1280, 720);
        SceneFixture::TearDown();
    }
    // An active actor of `type`, one play of 1 s, linear, counting its events.
    Actor* MakeActor(ActingType type, bool withImage = false) {
        auto* object = Create("Actor");
        // The object stays inactive until the fields and listeners are set, so the actor is first
        // enabled with them in place.
        object->SetActive(false);
        if (withImage) {
            object->AddComponent<engine::RectTransform>();
            object->AddComponent<engine::Image>();
            object->AddComponent<engine::CanvasGroup>();
        }
        auto* actor = object->AddComponent<Actor>();
        actor->Type = type;
        actor->ActorData.IsActive = true;
        actor->ActorData.Time = 1;
        actor->ActorData.TweenType = 1;
        actor->OnStart.AddListener([this] { ++starts; });
        actor->OnStop.AddListener([this] { ++stops; });
        object->SetActive(true);
        return actor;
    }
    void Frames(int count) { Step(count, kFrame); }
    float ScaleX(Actor* a) { return a->transform->LocalScale().x; }

    int starts = 0;
    int stops = 0;
};

TEST_F(ActorTest, Actor_RecordAtItsDefaultsIsInactiveAndPlaysNothing) {
    // Made without MakeActor, which would switch IsActive on. With the record at its defaults
    // neither direction may play, even though To differs from the current scale.
    auto* actor = Create("Actor")->AddComponent<Actor>();
    int started = 0;
    actor->OnStart.AddListener([&] { ++started; });
    actor->ActorData = {};
    actor->ActorData.To = {3, 3, 3, 1};
    actor->PerformActing();
    actor->PerformReverseActing();
    Frames(5);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(actor->transform->LocalScale().x, 1.0f);
    EXPECT_TRUE(actor->_onFirstRun);
}

TEST_F(ActorTest, Actor_ScaleOnce_JumpsToFromAfterTheDelayAndRaisesStopAtTheEnd) {
    Actor* a = MakeActor(ActingType::Scale);
    a->ActorData.IsOnce = true;
    a->ActorData.DelayTime = 0.5f;
    a->ActorData.From = {0, 0, 0, 0};
    a->ActorData.To = {2, 2, 2, 0};
    a->PerformActing();
    EXPECT_EQ(starts, 1);  // at once, before the delay
    EXPECT_FLOAT_EQ(ScaleX(a), 1.0f);
    // Six frames are 0.5 s of delay and 0.1 s of play, so the scale is a tenth of the way from 0
    // to 2, which is 0.2. It held its old value of 1 during the delay.
    Frames(6);
    EXPECT_NEAR(ScaleX(a), 0.2f, 1e-3);
    Frames(10);
    EXPECT_FLOAT_EQ(ScaleX(a), 2.0f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(a->_onFirstRun);
}

TEST_F(ActorTest, Actor_ScalePingPong_SetsIsActingForItsCyclesAndEndsBack) {
    Actor* a = MakeActor(ActingType::Scale);
    // One count is a full cycle, out and back, so it lasts 2 s: the scale peaks at 2 after ten
    // frames and is back at 1 after twenty. The 21st frame is the spare one.
    a->ActorData.TweenCount = 1;
    a->ActorData.From = {1, 1, 1, 0};
    a->ActorData.To = {2, 2, 2, 0};
    a->PerformActing();
    Frames(10);
    EXPECT_TRUE(a->ActorData.IsActing);
    EXPECT_NEAR(ScaleX(a), 2.0f, 1e-3);
    Frames(11);
    EXPECT_NEAR(ScaleX(a), 1.0f, 1e-3);
    EXPECT_FALSE(a->ActorData.IsActing);
    EXPECT_EQ(stops, 1);
}

TEST_F(ActorTest, Actor_RotationOrColourWithNeitherFlag_OnlyRaisesStart) {
    // Neither IsOnce nor IsLoop is set here. Rotation and colour need one of them to move, unlike
    // the ping-pong scale above, which runs on its count alone.
    for (ActingType type : {ActingType::Rotation, ActingType::Color}) {
        starts = stops = 0;
        Actor* a = MakeActor(type, true);
        a->ActorData.From = {0, 0, 0, 0};
        a->ActorData.To = {1, 0, 90, 1};
        engine::Color before = a->GetComponent<engine::Image>()->GetColor();
        a->PerformActing();
        // 1.2 s is longer than one play, so a tween that had started would have shown in the
        // values or raised a stop.
        Frames(12);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(stops, 0);
        EXPECT_NEAR(a->transform->EulerAngles().z, 0.0f, 1e-3);
        EXPECT_EQ(a->GetComponent<engine::Image>()->GetColor(), before);
        EXPECT_FLOAT_EQ(a->GetComponent<engine::CanvasGroup>()->GetAlpha(), 1.0f);
    }
}

TEST_F(ActorTest, Actor_Position_ScalesByTheScreenAndPlacesAtOnce) {
    engine::Screen::SetSize(1920, 1080);
    Actor* a = MakeActor(ActingType::Position);
    a->ActorData.IsOnce = true;
    a->ActorData.DelayTime = 1;
    a->ActorData.From = {0.5f, 0.5f, 0, 0};
    a->ActorData.To = {1, 0, 7, 0};
    // Unlike scale, position takes its From value before the delay. x and y are fractions of the
    // screen, 0.5 * 1920 = 960 and 0.5 * 1080 = 540, while z is used as it is.
    a->PerformActing();
    engine::Vector3 p = a->transform->Position();
    EXPECT_FLOAT_EQ(p.x, 960);
    EXPECT_FLOAT_EQ(p.y, 540);
    EXPECT_FLOAT_EQ(p.z, 0);
    // One second of delay, one second of play and a spare frame.
    Frames(21);
    p = a->transform->Position();
    EXPECT_NEAR(p.x, 1920, 1e-2);
    EXPECT_NEAR(p.y, 0, 1e-2);
    EXPECT_NEAR(p.z, 7, 1e-3);
    EXPECT_EQ(stops, 1);
}

TEST_F(ActorTest, Actor_PositionStartOver_RestartsWithAStartEventUntilDisabled) {
    engine::Screen::SetSize(1000, 1000);
    Actor* a = MakeActor(ActingType::Position);
    // StartOver by itself keeps a position acting going; IsLoop isn't needed.
    a->ActorData.LoopType = LoopType::StartOver;
    a->ActorData.From = {0, 0, 0, 0};
    a->ActorData.To = {1, 0, 0, 0};
    a->PerformActing();
    Frames(10);
    Frames(1);  // the next play has begun from the start
    EXPECT_EQ(starts, 2);
    EXPECT_LT(a->transform->Position().x, 200);
    // 3.1 s have now passed, with plays begun at 0, 1, 2 and 3 s, hence four start events. The
    // endless acting raises no stop, neither between plays nor when it is disabled.
    Frames(20);
    EXPECT_EQ(starts, 4);
    a->SetEnabled(false);
    float stoppedAt = a->transform->Position().x;
    Frames(20);
    EXPECT_FLOAT_EQ(a->transform->Position().x, stoppedAt);
    EXPECT_EQ(stops, 0);
}

TEST_F(ActorTest, Actor_RunsOnGameTimeAndFreezesWhilePaused) {
    Actor* a = MakeActor(ActingType::Scale);
    a->ActorData.IsOnce = true;
    a->ActorData.From = {0, 0, 0, 0};
    a->ActorData.To = {1, 1, 1, 0};
    a->PerformActing();
    Frames(5);
    float half = ScaleX(a);
    TimeManager::SetScale(0);
    // Two seconds of frames would finish the remaining half of the play if it ignored the game's
    // time scale.
    Frames(20);
    EXPECT_FLOAT_EQ(ScaleX(a), half);
    TimeManager::SetScale(1);
    Frames(6);
    EXPECT_FLOAT_EQ(ScaleX(a), 1.0f);
}

TEST_F(ActorTest, Actor_ReversePositionOnce_GoesToTheLastForwardStartOrZero) {
    engine::Screen::SetSize(1000, 500);
    Actor* a = MakeActor(ActingType::Position);
    a->ActorData.IsOnce = true;
    a->transform->SetPosition({300, 300, 300});
    // No forward acting has run yet, so there is no remembered start and the target is zero.
    a->PerformReverseActing();
    Frames(11);
    engine::Vector3 p = a->transform->Position();
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    EXPECT_NEAR(p.z, 0, 1e-3);
    EXPECT_EQ(starts, 0);  // reverse actings raise no start event

    // The forward acting starts at 0.2 * 1000 = 200 and 0.2 * 500 = 100. The reverse acting
    // returns to that place in screen units.
    a->ActorData.From = {0.2f, 0.2f, 0, 0};
    a->ActorData.To = {1, 1, 0, 0};
    a->PerformActing();
    Frames(11);
    a->PerformReverseActing();
    Frames(11);
    p = a->transform->Position();
    EXPECT_NEAR(p.x, 200, 1e-2);
    EXPECT_NEAR(p.y, 100, 1e-2);
}

TEST_F(ActorTest, Actor_ReverseScale_TweensFromToBackToFrom) {
    Actor* a = MakeActor(ActingType::Scale);
    a->ActorData.IsOnce = true;
    a->ActorData.From = {1, 1, 1, 0};
    a->ActorData.To = {3, 3, 3, 0};
    // Reverse scale takes both ends from the record and needs no earlier forward acting. It begins
    // at To, so one frame gives 3 - 0.1 * 2 = 2.8.
    a->PerformReverseActing();
    Frames(1);
    EXPECT_NEAR(ScaleX(a), 2.8f, 1e-3);
    Frames(10);
    EXPECT_FLOAT_EQ(ScaleX(a), 1.0f);
    EXPECT_EQ(stops, 1);
}

TEST_F(ActorTest, Actor_ColourLoop_SwingsImageAndOpacityEndlessly) {
    Actor* a = MakeActor(ActingType::Color, true);
    a->ActorData.IsLoop = true;
    a->ActorData.From = {1, 0, 0, 0};
    a->ActorData.To = {0, 0, 1, 1};
    a->PerformActing();
    auto* image = a->GetComponent<engine::Image>();
    auto* group = a->GetComponent<engine::CanvasGroup>();
    // The start colour is applied at once, and its fourth component drives the canvas group's
    // alpha.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    Frames(10);
    EXPECT_NEAR(image->GetColor().b, 1.0f, 1e-3);
    EXPECT_NEAR(group->GetAlpha(), 1.0f, 1e-3);
    Frames(10);
    EXPECT_NEAR(image->GetColor().r, 1.0f, 1e-3);
    EXPECT_NEAR(group->GetAlpha(), 0.0f, 1e-3);
    Frames(35);
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(a->ActorData.IsActing);  // the colour acting never sets it
}

TEST_F(ActorTest, Actor_RotationStartOverSpin_TurnsAboutItsForwardAxisByTurnsPerPlay) {
    Actor* a = MakeActor(ActingType::Rotation);
    a->ActorData.IsLoop = true;
    a->ActorData.LoopType = LoopType::StartOver;
    a->ActorData.From = {0, 0, 1, 0};  // one turn per play, from a z angle of 1 degree
    a->PerformActing();
    Frames(3);  // a quarter and a bit
    EXPECT_TRUE(a->ActorData.IsActing);
    float z = a->transform->EulerAngles().z;
    // The angle falls as it turns: 1 - 108 = -107 degrees, which is 253 in the range 0 to 360.
    // std::fmod keeps the sign of its first argument, so 720 is added first to keep that argument
    // positive.
    float expected = std::fmod(1 - 360 * 0.3f + 720, 360.0f);
    EXPECT_NEAR(z, expected, 0.05);
    Frames(40);
    EXPECT_EQ(stops, 0);
}

TEST_F(ActorTest, Actor_AutoPlay_AtTheFirstFrameAndOnLaterEnablings) {
    Actor* a = MakeActor(ActingType::Scale);
    // Set after MakeActor has already enabled the actor, which still works because the first frame
    // reads it.
    a->ActorData.IsAutoPlay = true;
    a->ActorData.IsOnce = true;
    EXPECT_EQ(starts, 0);  // the first enabling leaves it to the first frame
    Frames(1);
    EXPECT_EQ(starts, 1);
    // No frame runs between these calls and the check, so a later enabling must start the play
    // immediately.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(starts, 2);
}

TEST_F(ActorTest, Actor_DisabledWhileActing_CancelsWithoutStopAndKeepsIsActing) {
    Actor* a = MakeActor(ActingType::Scale);
    // Two cycles take 4 s. The 5.5 s stepped in this test would reach the end and raise a stop if
    // disabling only paused the acting.
    a->ActorData.TweenCount = 2;
    a->ActorData.From = {1, 1, 1, 0};
    a->ActorData.To = {2, 2, 2, 0};
    a->PerformActing();
    Frames(5);
    a->SetEnabled(false);
    float at = ScaleX(a);
    Frames(50);
    EXPECT_FLOAT_EQ(ScaleX(a), at);
    EXPECT_EQ(stops, 0);
    // Cancelling leaves the flag as it was, so a true value doesn't prove that a tween is still
    // running.
    EXPECT_TRUE(a->ActorData.IsActing);
}

}  // namespace
