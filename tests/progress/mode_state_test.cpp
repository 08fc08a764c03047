// The mode state holders: first-run set-up of the free-mode keys on an empty store, kept across
// scene loads; the crane-mode objects' visibility by mode; the next-level hint.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "framework/data/level_data_record.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/user_data_record.h"
#include "progress/mode_info.h"
#include "progress/mode_information.h"
#include "progress/next_level_is_unlock.h"
#include "progress/set_mode_ui.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

// These tests check the objects that hold or follow the current game mode. ModeInfo keeps its
// flags and the car pose in Prefs, while the star sum, SetModeUI and NextLevelIsUnlock work from
// the mode and level records behind Main. A test therefore sets the mode or level first, then
// creates the component and steps the world before it looks at the result. The fixture itself adds
// nothing to its base.
class ModeStateTest : public testing_support::GameDataSceneFixture {};

TEST_F(ModeStateTest, ModeInfo_FirstRunWritesTheFlagsOnceOnAnEmptyStore) {
    ModeInfo* info = ModeInfo::GetSington();
    ASSERT_NE(info, nullptr);
    info->GameStartSet();
    for (const char* key : {"IsFreeMode", "FreeModeIsUnLock", "HaveEnteredFreeMode"}) {
        EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
        // The default of -1 separates a stored 0 from a key that was never written.
        EXPECT_EQ(engine::Prefs::GetInt(key, -1), 0) << key;
    }
    EXPECT_EQ(engine::Prefs::GetInt("FristTime_Set"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("HaveEnterFreeMode")) << "the level rule's key is another";

    // The flag is moved off its initial 0, so a second set-up that wrote the defaults again would
    // be noticed.
    engine::Prefs::SetInt("IsFreeMode", 1);
    info->GameStartSet();
    Step();  // its own start runs the set-up too
    EXPECT_EQ(engine::Prefs::GetInt("IsFreeMode"), 1) << "a second run changes nothing";
    EXPECT_TRUE(info->IsInFreeMode());
}

TEST_F(ModeStateTest, ModeInfo_NeverUnlocksTheFreeModeByItsFlag) {
    engine::Prefs::SetInt("FreeModeIsUnLock", 1);
    EXPECT_FALSE(ModeInfo::GetSington()->UnlockFreeMode());
    EXPECT_FALSE(ModeInfo::GetSington()->IsInFreeMode());
}

TEST_F(ModeStateTest, Holders_AreMadeOnceAndKeptAcrossSceneLoads) {
    ModeInfo* info = ModeInfo::GetSington();
    ModeInformation* information = ModeInformation::GetSington();
    EXPECT_EQ(info->gameObject->Name(), "ModeInfoSington");
    EXPECT_EQ(information->gameObject->Name(), "ModeInformationSington");
    EXPECT_EQ(information->NowMode, "NowMode");
    // Objects in the persistent scene survive LoadScene, which is why the same pointers are
    // expected afterwards.
    EXPECT_EQ(info->gameObject->GetScene(), world_->PersistentScene());
    LoadScene("Loading");
    Step();
    EXPECT_EQ(ModeInfo::GetSington(), info);
    EXPECT_EQ(ModeInformation::GetSington(), information);
    EXPECT_EQ(engine::GameObject::Find("ModeInfoSington"), info->gameObject);
}

TEST_F(ModeStateTest, ModeInfo_StoresAndReadsACarPose) {
    ModeInfo* info = ModeInfo::GetSington();
    EXPECT_EQ(info->oldCarPosition(), engine::Vector3(0, 0, 0));
    // All six values differ, so a swapped axis or a mix-up of position and angle would show.
    info->StoreCarPosition(1.5f, 2, -3, 10, 90, -45);
    EXPECT_EQ(info->oldCarPosition(), engine::Vector3(1.5f, 2, -3));
    EXPECT_EQ(info->oldCarAngle(), engine::Vector3(10, 90, -45));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("carAngle_Y"), 90);
}

TEST_F(ModeStateTest, ModeInfo_NowStarNumberSumsTheBestStarsOfTheModesLevels) {
    // The mode is chosen first because both the level lookups and the sum refer to the current
    // one.
    Main::Sington()->SetNowMode(1);
    EXPECT_EQ(ModeInfo::NowStarNumber(), 0);
    Main::Sington()->GetNowLevelData(1)->SetNowStars(3);
    Main::Sington()->GetNowLevelData(2)->SetNowStars(2);
    EXPECT_EQ(ModeInfo::NowStarNumber(), 5);
    EXPECT_FALSE(Logged().Contains("Null Item Of Target Key")) << "levels past the mode's last are not fetched";
}

TEST_F(ModeStateTest, SetModeUI_ShowsCraneObjectsOnlyInTheCraneModeAndLeavesOtherModesAlone) {
    struct Case {
        int mode;
        bool startActive;
        bool expected;
    };
    // Mode 6 shows the object and mode 1 hides it. Mode 2 appears with both starting states, since
    // a single row could not tell "left alone" from always showing or always hiding.
    for (Case c : {Case{1, true, false}, Case{6, false, true}, Case{2, true, true}, Case{2, false, false}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        Main::Sington()->SetNowMode(c.mode);
        engine::GameObject* crane = Create("CraneHud");
        crane->SetActive(c.startActive);
        auto* setter = Create("ModeUI")->AddComponent<SetModeUI>();
        setter->CraneModeobj = {crane, nullptr};  // a missing entry is skipped
        Step();
        EXPECT_EQ(crane->ActiveSelf(), c.expected);
        engine::Destroy(setter->gameObject);
        engine::Destroy(crane);
        // The step lets the destruction take effect before the next row creates objects of the
        // same names.
        Step();
    }
}

TEST_F(ModeStateTest, NextLevelIsUnlock_HidesByTheUnlockRuleOrAtLevelTwenty) {
    Main* main = Main::Sington();
    auto mode = main->GetNowModeData();
    ASSERT_EQ(mode->Key, "Mode1");
    struct Case {
        int level;
        bool nextUnlocked;
        bool shown;
    };
    // At level 7 the hint shows only while level 8 is locked. At level 20 it is hidden although
    // the next level is locked, so the level number alone decides there.
    for (Case c : {Case{7, true, false}, Case{7, false, true}, Case{20, false, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The level is written to the mode record and the user record alike, so the two agree
        // whichever one is read.
        mode->SetNowlevel(c.level);
        main->GetUserData()->SetNowlevel(c.level);
        // The lock belongs to the following level: for level 7 the key ends in "_Level8".
        main->GetNowModeLevelData(mode->GetModeName() + "_Level" + std::to_string(c.level + 1))
            ->SetIsunlcok(c.nextUnlocked);
        engine::GameObject* hint = Create("NextLevelHint");
        hint->AddComponent<NextLevelIsUnlock>();
        Step();
        EXPECT_EQ(hint->ActiveSelf(), c.shown);
        engine::Destroy(hint);
        Step();
    }
}

}  // namespace
