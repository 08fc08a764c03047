// The tool-scene switcher: its drop-downs of scene names, opening scenes at once or, with a
// progress display, asynchronously with the activation held for a second of real time, and its
// small helpers. Runs over a content folder of three empty scenes.
#include "framework/ui/scene_loading.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/scene_loading_list.h"
#include "tests/framework/ui/list_controls_test_support.h"

using namespace engine;

namespace {

// Each test starts in scene Alpha of a small content folder and builds its own switcher there.
// Opening a scene destroys the old scene's objects, the switcher among them, so pointers into it
// are good only until the next scene is active.
class SceneLoadingTest : public testing_support::ListControlsFixture {
protected:
    void SetUp() override {
        ListControlsFixture::SetUp();
        MakeWorld(testing_support::SourceDir() + "/tests/framework/ui/scene_loading_content");
        LoadScene("Alpha");
    }
    void TearDown() override {
        // The time scale is static and would outlive the test, leaving later ones with stopped
        // time.
        Time::timeScale = 1;
        ListControlsFixture::TearDown();
    }
    // The switcher in the active scene, optionally with a progress display and a scene list
    // offered by one drop-down.
    SceneLoading* MakeSwitcher(bool withProgress, bool withList, bool stepAfter = true) {
        GameObject* object = Create("Switcher");
        object->SetActive(false);
        auto* switcher = object->AddComponent<SceneLoading>();
        if (withProgress) {
            Canvas* canvas = MakeCanvas("Progress");
            RectTransform* display = MakeRect("Display", canvas->transform, {}, {200, 50});
            switcher->loadingProcessInfoRoot = display;
            switcher->loadingPercentText = MakeRect("Percent", display, {}, {200, 50})->gameObject->AddComponent<Text>();
            switcher->loadingSprite = MakeRect("Fill", display, {}, {200, 10})->gameObject->AddComponent<Image>();
            // Starts part full, so a test can see that the switcher empties it.
            switcher->loadingSprite->SetFillAmount(0.7f);
        }
        if (withList) {
            auto* scenes = Create("Scenes")->AddComponent<SceneLoadingList>();
            scenes->sceneList = {"Start", "Alpha", "Beta"};
            switcher->sceneListPrefa = scenes;
            Canvas* canvas = MakeCanvas("Menu");
            switcher->changeButton = {MakeDropDown("Chooser", canvas->transform)};
        }
        object->SetActive(true);
        if (stepAfter) Step();
        return switcher;
    }
    static std::string Active() { return SceneLoading::GetCurrentSceneName(); }
};

TEST_F(SceneLoadingTest, WithoutProgressDisplay_OpensScenesAtOnce) {
    struct Case {
        std::string name;
        std::string opened;
        std::string logged;
    };
    // An empty name opens the scene with index 0, which is Start in this folder.
    const Case cases[] = {{"Beta", "Beta", "ApplicationLoadLevel -> nameBeta -> isAsyncFalse Time "},
                          {"", "Start", "ApplicationLoadLevel -> index0 -> isAsyncFalse Time "}};
    for (const Case& c : cases) {
        // Back to Alpha each time, so a case cannot pass just because the scene before it is still
        // open. The previous switcher went with its scene, so a new one is made too.
        LoadScene("Alpha");
        SceneLoading* switcher = MakeSwitcher(false, false);
        EXPECT_FALSE(switcher->asyncFlag());
        switcher->LoadScene(c.name);
        EXPECT_EQ(switcher->loadingAsync, nullptr);
        Step();
        EXPECT_EQ(Active(), c.opened) << c.name;
        EXPECT_TRUE(Logged().Contains(c.logged)) << c.name;
    }
}

TEST_F(SceneLoadingTest, WithProgressDisplay_LoadsAsynchronouslyAndHoldsOneSecond) {
    Time::timeScale = 0;  // the hold counts real time
    SceneLoading* switcher = MakeSwitcher(true, false);
    // These raw pointers belong to Alpha and are read only while it is still the active scene.
    GameObject* display = switcher->loadingProcessInfoRoot->gameObject;
    Text* percent = switcher->loadingPercentText.Get();
    Image* fill = switcher->loadingSprite.Get();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0) << "emptied at creation";
    EXPECT_FALSE(display->ActiveSelf()) << "no load, no display";

    switcher->LoadScene("Beta");
    ASSERT_NE(switcher->loadingAsync, nullptr);
    EXPECT_TRUE(Logged().Contains("ApplicationLoadLevel -> nameBeta -> isAsyncTrue Time "));
    // 0.8 seconds is within the hold of one second: the load is ready but not activated, and its
    // progress stands at 0.9 until then. The further 0.4 seconds bring the total to 1.2, past the
    // hold.
    StepSeconds(0.8);
    EXPECT_EQ(Active(), "Alpha");
    EXPECT_TRUE(display->ActiveSelf());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.9f);
    EXPECT_EQ(percent->text, "90.00%");
    StepSeconds(0.4);
    EXPECT_EQ(Active(), "Beta");
}

TEST_F(SceneLoadingTest, DropDown_OffersTheScenesAndOpensTheChosenOne) {
    SceneLoading* switcher = MakeSwitcher(false, true);
    DropDownItem* chooser = switcher->changeButton[0].Get();
    ASSERT_EQ(chooser->itemButtons.size(), 3u);
    // The drop-down starts on the active scene, the second entry, and not on the first.
    EXPECT_EQ(chooser->Value(), "Alpha");
    // Choosing the starting value goes through the same drop-down as a user's choice, so a frame
    // is given in which a wrongly started load would show.
    Step();
    EXPECT_EQ(Active(), "Alpha") << "initialising opens nothing";
    chooser->OnElementToggle(chooser->itemButtons[2].Get());
    Step();
    EXPECT_EQ(Active(), "Beta");
}

TEST_F(SceneLoadingTest, Creation_SetsUpTheDropDownsAndEmptiesTheFillAtOnce) {
    // Other components read the drop-downs in their own first frame.
    SceneLoading* switcher = MakeSwitcher(true, true, false);
    DropDownItem* chooser = switcher->changeButton[0].Get();
    EXPECT_EQ(chooser->itemButtons.size(), 3u);
    EXPECT_EQ(chooser->Value(), "Alpha");
    EXPECT_FLOAT_EQ(switcher->loadingSprite->FillAmount(), 0);
}

TEST_F(SceneLoadingTest, Reload_OpensTheActiveSceneAgain) {
    SceneLoading* switcher = MakeSwitcher(false, false);
    Scene* before = world_->ActiveScene();
    Ref<GameObject> marker = Create("Marker");
    switcher->Reload();
    Step();
    EXPECT_EQ(Active(), "Alpha");
    // The name is the same after a reload, so the change shows in the Scene object. The old
    // pointer is only compared, not followed.
    EXPECT_NE(world_->ActiveScene(), before);
    EXPECT_EQ(marker, nullptr) << "the scene's objects went with it";
}

TEST_F(SceneLoadingTest, Helpers_SetActiveOnlyOnChangeAndQuit) {
    SceneLoading* switcher = MakeSwitcher(false, false);
    GameObject* target = Create("Target");
    switcher->SetActive(target, false);
    EXPECT_FALSE(target->ActiveSelf());
    // A null target must be accepted without effect. The cast picks the GameObject overload, as a
    // bare nullptr would not say which one is meant.
    switcher->SetActive(static_cast<GameObject*>(nullptr), true);
    auto* text = target->AddComponent<Text>();
    // Given a component, the helper switches the object it sits on.
    switcher->SetActive(text, true);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_FALSE(world_->QuitRequested());
    switcher->QuitGame();
    EXPECT_TRUE(world_->QuitRequested());
}

}  // namespace
