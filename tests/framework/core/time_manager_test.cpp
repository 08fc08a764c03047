// The time-scale service: the wanted scale, freeze locks held as objects, repairs of the engine's
// scale, one persistent instance.
#include "framework/core/time_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/support/scene_fixture.h"

namespace {

using TimeManagerTest = testing_support::SceneFixture;

TEST_F(TimeManagerTest, Instance_IsMadeOnceOnAPersistentObject) {
    // The first call creates the manager. GetInstance must return that same object, and it must
    // survive the scene load that follows.
    TimeManager* made = TimeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject->Name(), "TimeManager");
    EXPECT_EQ(TimeManager::GetInstance(), made);
    LoadScene("Garage");
    EXPECT_EQ(TimeManager::UnSafeInstance(), made);
    EXPECT_EQ(made->gameObject->GetScene()->Name(), "DontDestroyOnLoad");
}

TEST_F(TimeManagerTest, UnFreezeTime_WithoutInstance_MakesNone) {
    TimeManager::UnFreezeTime(Create("Panel"));
    // UnSafeInstance returns what exists without creating anything, so it can show that no manager
    // was made; Instance would create one and spoil the check.
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
}

TEST_F(TimeManagerTest, SecondManagerInALaterScene_DestroysItsOwnObject) {
    TimeManager* first = TimeManager::Instance();
    // The newcomer gives way to the existing manager as soon as it is added; its object is gone
    // after the next frame.
    auto* duplicate = Create("Duplicate")->AddComponent<TimeManager>();
    EXPECT_TRUE(duplicate->WillBeDestroyed());
    Step();
    EXPECT_EQ(engine::GameObject::Find("Duplicate"), nullptr);
    EXPECT_EQ(TimeManager::Instance(), first);
}

TEST_F(TimeManagerTest, SetScale_AppliesAtOnceWhenNothingIsLocked) {
    TimeManager::SetScale(0.5f);
    // No frame is stepped here: without a lock the scale is written straight through to the
    // engine.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.5f);
}

TEST_F(TimeManagerTest, Lock_HoldsZeroUntilItsObjectIsDestroyed_ThenTheWantedScaleReturnsAFrameLater) {
    TimeManager::SetScale(0.5f);
    auto* panel = Create("Panel");
    TimeManager::FreezeTime(panel);
    // GetScale reports 0 as soon as the lock is registered, while the engine's own scale is
    // checked only after a frame.
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    TimeManager::SetScale(1.0f);  // a wish, not an unfreeze
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);

    engine::Destroy(panel);
    Step();  // destroyed at the end of this frame
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.0f);  // still counted until the clean-up
    Step();  // clean-up: held at 0 once more, the dead lock dropped
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    // The scale wished for during the lock was remembered, so 1.0 comes back and not the earlier
    // 0.5.
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 1.0f);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(TimeManagerTest, Locks_AreObjects_NotCounts) {
    auto* panel = Create("Panel");
    TimeManager::FreezeTime(panel);
    // Freezing the same object again adds nothing, so a single UnFreezeTime is enough however
    // often the panel asked.
    TimeManager::FreezeTime(panel);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
    TimeManager::UnFreezeTime(Create("Stranger"));  // not registered: nothing happens
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
    TimeManager::UnFreezeTime(panel);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
}

TEST_F(TimeManagerTest, ScaleChangedBehindItsBack_IsRepairedWithinAFrameAndLogged) {
    TimeManager::SetScale(1.0f);
    // Writes the engine's scale directly, past the manager. The next frame has to restore the
    // wanted 1 and log it.
    engine::Time::timeScale = 0.25f;
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(Logged().Contains("Fix TimeSale :1"));
}

TEST_F(TimeManagerTest, IsTimeFreeze_ComparesWithAThousandth) {
    struct Case {
        float scale;
        bool frozen;
    };
    // The limit itself counts as frozen: 0.001 is, 0.002 is not.
    for (Case c : {Case{0.0005f, true}, Case{0.001f, true}, Case{0.002f, false}, Case{1.0f, false}}) {
        TimeManager::SetScale(c.scale);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen) << c.scale;
    }
}

TEST_F(TimeManagerTest, Init_TakesTheEngineScaleAsTheWantedOne) {
    // This is written before the first call into TimeManager, so the manager starts from 0.75
    // instead of resetting the engine to 1.
    engine::Time::timeScale = 0.75f;
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.75f);
}

}  // namespace
