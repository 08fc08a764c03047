// The back key and the exit dialog.
#include "framework/core/check_exit_game.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "tests/framework/core/fake_app_services.h"
#include "tests/support/scene_fixture.h"

namespace {

class CheckExitGameTest : public testing_support::SceneFixture {
protected:
    // Passing false leaves exitGameTemplate unassigned, for the test of the missing template.
    CheckExitGame* MakeChecker(bool withTemplate = true) {
        auto* object = Create("ExitChecker");
        // The object stays inactive until the template is assigned, so code that runs on
        // activation already finds it. Keep this order when adding more settings here.
        object->SetActive(false);
        auto* check = object->AddComponent<CheckExitGame>();
        if (withTemplate) {
            dialogTemplate = Create("DialogTemplate");
            dialogTemplate->SetActive(false);
            check->exitGameTemplate = dialogTemplate;
        }
        object->SetActive(true);
        return check;
    }
    // Press and release each get a frame of their own, so a second call counts as a new key press
    // and not as a key still held.
    void PressBack() {
        engine::Input::PressKey("Escape", true);
        Step();
        engine::Input::PressKey("Escape", false);
        Step();
    }
    // Counts only root objects of the active scene with exactly this name. The template is named
    // "DialogTemplate" and is therefore not counted.
    int Dialogs() {
        int count = 0;
        for (auto* root : engine::SceneManager::GetActiveScene()->RootGameObjects()) count += root->Name() == "ExitGame";
        return count;
    }

    // Being a member, the fake is built after the SceneFixture base and destroyed before it. gtest
    // makes a new fixture object for each test, so no records carry over between tests.
    testing_support::ScopedFakeServices services;
    engine::GameObject* dialogTemplate = nullptr;
};

TEST_F(CheckExitGameTest, BackKey_OpensOneDialogAfterAskingForAnAd) {
    LoadScene("LevelSelect");  // a scene without back buttons of its own
    auto* check = MakeChecker();
    PressBack();
    ASSERT_NE(check->exitGameInstance, nullptr);
    EXPECT_EQ(check->exitGameInstance->Name(), "ExitGame");
    EXPECT_EQ(Dialogs(), 1);
    ASSERT_EQ(services->interstitials.size(), 1u);
    EXPECT_FALSE(services->interstitials[0].ignoreMoreGameList);
    EXPECT_EQ(services->interstitials[0].menuAnalyticsName, "");
    EXPECT_TRUE(services->interstitials[0].allowUseRewardAdForInterstitial);

    PressBack();  // open already: nothing
    EXPECT_EQ(Dialogs(), 1);
    // The dialog has to be gone before the key works again. The step lets the destruction take
    // effect, and the next press then opens a new dialog and asks for a second ad, while the count
    // of dialogs stays at one.
    engine::Destroy(check->exitGameInstance.Get());  // the dialog closes itself
    Step();
    PressBack();
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(services->interstitials.size(), 2u);
}

TEST_F(CheckExitGameTest, BackKey_DoesNothingInLoadingScenesOrWhileMoreGamesShow) {
    struct Case {
        const char* scene;
        bool list;
        bool window;
    };
    // LevelSelect has no back button of its own that the key would press (and leave the scene by).
    for (Case c : {Case{"Loading", false, false}, Case{"LevelSelect", true, false}, Case{"LevelSelect", false, true}}) {
        // A new world for each case keeps the scene and checker of the previous round from
        // answering the key.
        MakeWorld(testing_support::SourceDir() + "/content");
        LoadScene(c.scene);
        // Both flags are written in every round because the fake outlives the rounds; otherwise
        // the true from the second case would still hold in the third.
        services->showingList = c.list;
        services->showingMoreGames = c.window;
        auto* check = MakeChecker();
        PressBack();
        EXPECT_EQ(check->exitGameInstance, nullptr) << c.scene << c.list << c.window;
    }
    // The fake's list grows across all three rounds, so this one check after the loop covers each
    // of them.
    EXPECT_TRUE(services->interstitials.empty());
}

TEST_F(CheckExitGameTest, NoAdWhenSwitchedOff) {
    LoadScene("LevelSelect");  // a scene without back buttons of its own
    auto* check = MakeChecker();
    // The switch affects only the ad request; the dialog must open all the same.
    check->showAdaBeforeDialog = false;
    PressBack();
    EXPECT_NE(check->exitGameInstance, nullptr);
    EXPECT_TRUE(services->interstitials.empty());
}

TEST_F(CheckExitGameTest, MissingTemplate_IsReportedOnceAndOpensNothing) {
    LoadScene("LevelSelect");  // a scene without back buttons of its own
    auto* check = MakeChecker(false);
    // Messages from the set-up are dropped here, so the one counted below comes from the key press
    // or the frames after it. The 150 further frames show that it is not repeated frame by frame.
    Logged().Clear();
    PressBack();
    Step(150);
    EXPECT_EQ(Logged().Count("ExitChecker --> Null ExitGame Prefab"), 1);
    EXPECT_EQ(check->exitGameInstance, nullptr);
}

// MakeChecker is not called here: the title scene itself has to react to the key. The child lookup
// shows that the dialog is the full one with its buttons and not just an object of that name.
TEST_F(CheckExitGameTest, TitleScene_OpensItsExitDialogFromTheResource) {
    LoadScene("Cover");
    PressBack();
    auto* dialog = engine::GameObject::Find("ExitGame");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->transform->Find("Panel/YesButton"), nullptr);
}

}  // namespace
