// Screen anchors and reward flights: the anchor registry, the rise, flight and fade of a copy of
// the reward text, on real time.
#include "framework/ui/get_reward_anim.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/time_manager.h"
#include "framework/ui/final_position.h"
#include "tests/support/scene_fixture.h"

namespace {

// Seconds per simulated frame: ten frames make one second, so the frame counts below read as
// tenths of a second.
constexpr double kFrame = 0.1;

// Holds a canvas with the reward text as its one child and a separate reward screen object. A
// started flight adds its copy to the canvas and later moves it under the matching anchor, so the
// tests follow it through child counts and parents.
class RewardFlightTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        canvas = Create("Canvas")->transform;
        auto* text = Create("RewardText");
        text->transform->SetParent(canvas);
        text->transform->SetPosition({100, 50, 0});
        text->transform->SetLocalScale({3, 3, 3});
        reward = Create("RewardScreen")->AddComponent<GetRewardAnim>();
        reward->targetText = text->transform;
    }
    // The object is inactive until its type is set, so the anchor enters the registry with the
    // right type when it is enabled. It has no children of its own, and any child found later is a
    // copy that reached it.
    FinalPosition* MakeAnchor(FinalPosition::PositionType type, engine::Vector3 at) {
        auto* object = Create("Counter");
        object->SetActive(false);
        object->transform->SetPosition(at);
        auto* anchor = object->AddComponent<FinalPosition>();
        anchor->positionType = type;
        object->SetActive(true);
        return anchor;
    }
    // The copy in flight: the newest child of the canvas or of an anchor.
    engine::Transform* Copy(engine::Transform* parent) {
        return parent->ChildCount() > 0 ? parent->GetChild(parent->ChildCount() - 1) : nullptr;
    }
    void Frames(int count) { Step(count, kFrame); }

    engine::Transform* canvas = nullptr;
    GetRewardAnim* reward = nullptr;
};

TEST_F(RewardFlightTest, PlayAnim_RisesFliesIntoTheAnchorAndFadesWhileTheGameIsPaused) {
    FinalPosition* anchor = MakeAnchor(FinalPosition::PositionType::Money, {600, 400, 0});
    // With the scale at 0 the game's own time stands still, so the copy can move only if the
    // flight counts real time.
    TimeManager::SetScale(0);
    reward->PlayAnim();
    ASSERT_EQ(canvas->ChildCount(), 2);
    // A Ref compares equal to null once its object is destroyed, which the end of this test relies
    // on; a raw pointer would dangle.
    engine::Ref<engine::Transform> copy(Copy(canvas));
    // The text itself has scale 3, but the copy starts at 1.
    EXPECT_FLOAT_EQ(copy->LocalScale().x, 1.0f);
    EXPECT_TRUE(copy->gameObject->ActiveSelf());
    Frames(10);
    // The rise takes the copy from the text's y of 50 up by 40, straight above its start.
    EXPECT_NEAR(copy->Position().y, 90, 1e-3);
    EXPECT_NEAR(copy->Position().x, 100, 1e-3);
    Frames(9);
    EXPECT_EQ(copy->Parent(), anchor->transform);
    EXPECT_NEAR(copy->Position().x, 600, 1e-2);
    EXPECT_NEAR(copy->Position().y, 400, 1e-2);
    auto* group = copy->gameObject->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Frames(3);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(anchor->transform->ChildCount(), 0);
}

TEST_F(RewardFlightTest, PlayAnim_GoesToTheAnchorEnabledLast) {
    FinalPosition* first = MakeAnchor(FinalPosition::PositionType::Money, {-500, 0, 0});
    FinalPosition* second = MakeAnchor(FinalPosition::PositionType::Money, {500, 0, 0});
    MakeAnchor(FinalPosition::PositionType::Oil, {0, -500, 0});
    EXPECT_EQ(FinalPosition::GetFinalPosition(FinalPosition::PositionType::Money), second);
    reward->PlayAnim();
    Frames(15);
    // After 15 frames the copy is already under its anchor and has not faded yet, so a child count
    // shows where it went.
    EXPECT_EQ(second->transform->ChildCount(), 1);
    // Disabling takes the anchor off the registry, and the one enabled before it becomes the
    // target again.
    second->gameObject->SetActive(false);
    EXPECT_EQ(FinalPosition::GetFinalPosition(FinalPosition::PositionType::Money), first);
    reward->PlayAnim();
    Frames(15);
    EXPECT_EQ(first->transform->ChildCount(), 1);
}

TEST_F(RewardFlightTest, PlayAnim_WithoutAnAnchorRisesThenFadesInPlace) {
    reward->PlayAnim();
    engine::Ref<engine::Transform> copy(Copy(canvas));
    Frames(11);
    EXPECT_EQ(copy->Parent(), canvas);
    EXPECT_NEAR(copy->Position().y, 90, 1e-3);
    // The text has no CanvasGroup here, so the fade is the short one and the copy is gone by frame
    // 14.
    Frames(3);
    EXPECT_TRUE(copy == nullptr);
}

TEST_F(RewardFlightTest, PlayAnim_FadeLengthDependsOnACanvasGroupBeingThere) {
    // A copy with its own group fades over animTime x disappearTimepesent; one without gets a group
    // and fades over animTime x 0.1 whatever that share says.
    struct Case {
        bool hasGroup;
        int fadeFrames;
    };
    reward->disappearTimepesent = 0.3f;
    reward->moveUpTimePecent = 0.2f;  // a rise of 4 frames, then no anchor: the fade
    // With an animTime of 2 seconds, a share of 0.3 makes 0.6 seconds or 6 frames, and the fixed
    // 0.1 makes 2. Adding the rise of 4 gives 10 or 11 frames in the first case and 6 or 7 in the
    // second, the extra one being slack at the phase borders.
    for (const Case c : {Case{true, 6}, Case{false, 2}}) {
        if (c.hasGroup)
            reward->targetText->gameObject->AddComponent<engine::CanvasGroup>();
        else
            engine::DestroyImmediate(reward->targetText->gameObject->GetComponent<engine::CanvasGroup>());
        reward->PlayAnim();
        engine::Ref<engine::Transform> copy(Copy(canvas));
        int frames = 0;
        // The limit of 40 frames ends the loop with a failed check if the copy never goes away.
        while (copy != nullptr && frames < 40) {
            Frames(1);
            ++frames;
        }
        EXPECT_GE(frames, 4 + c.fadeFrames) << c.hasGroup;
        EXPECT_LE(frames, 5 + c.fadeFrames) << c.hasGroup;
    }
}

TEST_F(RewardFlightTest, PlayAnim_FlightOutlivesTheScreenThatStartedIt) {
    FinalPosition* anchor = MakeAnchor(FinalPosition::PositionType::TokenKeys, {0, 300, 0});
    reward->positionType = FinalPosition::PositionType::TokenKeys;
    reward->PlayAnim();
    // Only the screen goes; the text hangs under the canvas. The flight therefore must not depend
    // on the component that started it.
    engine::Destroy(reward->gameObject);
    Frames(15);
    EXPECT_EQ(anchor->transform->ChildCount(), 1);
}

TEST_F(RewardFlightTest, PlayAnim_WithoutTargetTextDoesNothing) {
    reward->targetText = nullptr;
    reward->PlayAnim();
    // The one child is the text itself, so no copy was made.
    EXPECT_EQ(canvas->ChildCount(), 1);
}

TEST_F(RewardFlightTest, FinalPosition_ListHoldsEnabledAnchorsOnce) {
    FinalPosition* anchor = MakeAnchor(FinalPosition::PositionType::Gold, {});
    // Enabling has already listed the anchor, so this second entry must be ignored.
    FinalPosition::AddToList(anchor);
    int count = 0;
    for (auto& entry : FinalPosition::positionList()) count += entry.Get() == anchor;
    EXPECT_EQ(count, 1);
    engine::Destroy(anchor->gameObject);
    // Destroy takes effect with the frame, after which the registry must not return the dead
    // anchor.
    Frames(1);
    EXPECT_EQ(FinalPosition::GetFinalPosition(FinalPosition::PositionType::Gold), nullptr);
}

TEST_F(RewardFlightTest, GetFWindow_PrefersTheAnchorThenTheNamedObject) {
    EXPECT_EQ(FinalPosition::GetFWindow(), nullptr);
    EXPECT_TRUE(Logged().Contains("no FWindow anchor"));
    auto* named = Create("FWindow");
    EXPECT_EQ(FinalPosition::GetFWindow(), named->transform);
    // The named object still exists, so this shows that the anchor takes precedence over it.
    FinalPosition* anchor = MakeAnchor(FinalPosition::PositionType::FWindow, {});
    EXPECT_EQ(FinalPosition::GetFWindow(), anchor->transform);
}

}  // namespace
