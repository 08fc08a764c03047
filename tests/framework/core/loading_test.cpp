// Scene changes through the loading scene: the covered change, the loading scene's timing and
// progress display, and its timed variant.
#include "framework/core/loading.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/overlay.h"
#include "engine/ui/screen.h"
#include "framework/core/change_scene.h"
#include "framework/core/fade_effect.h"
#include "framework/core/time_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

// Tolerances below are given in frames, since a change can only be seen at a frame's end.
constexpr double kFrame = 1.0 / 60.0;

class LoadingTest : public testing_support::SceneFixture {
protected:
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->Name(); }
    // Steps single frames until the scene is active and returns the absolute real time of that
    // moment, or -1 if maxSeconds run out. Callers that only need success compare the result with
    // 0.
    double StepUntilActive(const std::string& scene, double maxSeconds) {
        double end = engine::Time::realtimeSinceStartup + maxSeconds;
        // The limit is measured in real time, so the loop also ends when the time scale is 0.
        while (engine::Time::realtimeSinceStartup < end) {
            Step(1, kFrame);
            if (ActiveScene() == scene) return engine::Time::realtimeSinceStartup;
        }
        return -1;
    }
};

TEST_F(LoadingTest, LoadScene_CoversOpensLoadingThenLoadsTheTargetASecondLater) {
    LoadScene("Cover");
    TimeManager::SetScale(0);  // a paused menu: the change runs in real time all the same
    double start = engine::Time::realtimeSinceStartup;
    Loading::LoadScene("Garage", "Loading");
    EXPECT_EQ(Loading::loadName, "Garage");
    ASSERT_NE(engine::GameObject::Find("changer"), nullptr);

    double loadingAt = StepUntilActive("Loading", 2) - start;
    // The cover takes half a second to close before the loading scene opens. A timeout would make
    // loadingAt negative and fail here.
    EXPECT_NEAR(loadingAt, 0.5, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 1.0f);  // the loading scene plays again

    std::string shown;
    double garageAt = -1;
    while (engine::Time::realtimeSinceStartup - start < 3) {
        // The text is read before each step, because the step that opens Garage takes the loading
        // scene's objects away. What remains in shown is the last text displayed.
        if (auto* percent = engine::GameObject::Find("Canvas/Percent"))
            shown = percent->GetComponent<engine::Text>()->GetText();
        Step(1, kFrame);
        if (ActiveScene() == "Garage") {
            garageAt = engine::Time::realtimeSinceStartup - start;
            break;
        }
    }
    // 1 s after the loading scene's creation, one more frame, then the load's own frames.
    EXPECT_GE(garageAt, loadingAt + 1.0);
    // The lower bound holds the full second of waiting; the upper one leaves four frames, about 67
    // ms, for the load.
    EXPECT_LT(garageAt, loadingAt + 1.0 + 4 * kFrame);
    EXPECT_EQ(shown.back(), '%');
    EXPECT_EQ(ChangeScene::lastSceneName, "Cover");  // the loading scene loads without a change
    EXPECT_EQ(engine::GameObject::Find("changer"), nullptr);  // uncovered during the second
}

TEST_F(LoadingTest, LoadSceneDuringARunningChange_KeepsOneChangeAndTheNewestTarget) {
    LoadScene("Cover");
    Loading::LoadScene("Garage", "Loading");
    // The cover closes at 0.5 s, so the second request at 0.2 s arrives in the middle of the first
    // change. Both go to the same loading scene and only the stored target differs, which is why
    // the running change can serve the newer request.
    StepSeconds(0.2);
    Loading::LoadScene("ingame", "Loading");
    int changers = 0;
    for (auto* change : engine::FindObjectsOfType<ChangeScene>()) changers += change->gameObject->Name() == "changer";
    EXPECT_EQ(changers, 1);
    EXPECT_GT(StepUntilActive("ingame", 3), 0);
}

TEST_F(LoadingTest, Progress_IsShownInWholePercentTruncated) {
    auto* text = Create("Percent")->AddComponent<engine::Text>();
    auto* bar = Create("Bar")->AddComponent<engine::Image>();
    auto* object = Create("Loader");
    // The displays must be assigned before activation, since that is when the image is switched to
    // the filled type.
    object->SetActive(false);
    auto* loading = object->AddComponent<Loading>();
    loading->LoadingText = text;
    loading->LoadingImage = bar;
    object->SetActive(true);
    EXPECT_EQ(bar->type, engine::Image::Type::Filled);  // a bar, whatever kind of image it was
    // Activation leaves a delayed call pending. If it ran, it could replace the hand-made
    // operation below.
    loading->CancelInvoke();  // the test drives the load
    loading->isStart = true;
    loading->async = std::make_shared<engine::AsyncOperation>();
    // With activation held back, the operation stays a plain source of progress values and opens
    // no scene.
    loading->async->allowSceneActivation = false;
    struct Case {
        float progress;
        int percent;
        const char* text;
    };
    // 0.999 gives 99.9 and is cut to 99, so 100% does not appear early. As a float, 0.9 lies
    // slightly below 0.9: multiplied by 100 in float it rounds to 90, but in double it would be
    // cut to 89. The bar takes the raw progress, not the whole percent.
    for (Case c : {Case{0.0f, 0, "0%"}, Case{0.5f, 50, "50%"}, Case{0.9f, 90, "90%"}, Case{0.999f, 99, "99%"}}) {
        loading->async->progress = c.progress;
        Step();
        EXPECT_EQ(loading->progress, c.percent);
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.progress);
    }
}

TEST_F(LoadingTest, MissingDisplays_AreSkipped) {
    LoadScene("Cover");
    // The component takes its target from this static, so setting it directly replaces the call to
    // Loading::LoadScene.
    Loading::loadName = "Garage";
    // Neither text nor image is assigned, and the load must still go through. Two seconds leave
    // room for the one-second wait before it.
    auto* loading = Create("Loader")->AddComponent<Loading>();
    EXPECT_GT(StepUntilActive("Garage", 2), 0);
    (void)loading;
}

TEST_F(LoadingTest, TimedVariant_FadesOverOnceItsTimeIsUp) {
    LoadScene("Cover");
    Loading::loadName = "Garage";
    auto* object = Create("Loader");
    object->SetActive(false);
    auto* loading = object->AddComponent<Loading>();
    // Both settings are made before activation: the timed variant replaces the asynchronous load,
    // and keepTime is its length in seconds.
    loading->isAsync = false;
    loading->keepTime = 1;
    object->SetActive(true);
    StepSeconds(0.5);
    // Value follows the elapsed share of keepTime: 0.5 s of 1 s gives 0.5.
    EXPECT_NEAR(loading->value, 0.5f, 0.03f);
    EXPECT_EQ(FadeEffect::single, nullptr);
    // This brings the total to 1.05 s, just past keepTime, so the fade has started but the scene
    // has not changed yet.
    StepSeconds(0.55);
    ASSERT_NE(FadeEffect::single, nullptr);
    FadeEffect* fade = FadeEffect::single.Get();
    // The request is repeated frame by frame and relies on FadeEffect dropping requests while a
    // fade runs. Without that rule the fade would restart and never reach black.
    Step(3);  // asked again every frame: one fade all the same
    EXPECT_EQ(FadeEffect::single.Get(), fade);
    EXPECT_GT(StepUntilActive("Garage", 1), 0);
}

TEST_F(LoadingTest, CoveredChange_TakesHalfASecondEachWayAtSpeedTwoAndClampsLongFrames) {
    LoadScene("Cover");
    // A stopped game clock shows that the cover moves in real time.
    engine::Time::timeScale = 0;
    ChangeScene::StartChange("Garage", 2);
    auto* change = engine::GameObject::Find("changer")->GetComponent<ChangeScene>();
    // At speed 2 the alpha gains 2 per second, so 15 frames, or 0.25 s, give 0.5.
    Step(15, kFrame);
    EXPECT_NEAR(change->nowalpha, 0.5f, 0.01f);
    // 0.4 s would add 0.8 to an alpha of 0.5. It is held at 1, and the scene opens within the same
    // frame.
    Step(1, 0.4);  // longer than what is left: full cover this frame
    EXPECT_EQ(ActiveScene(), "Garage");
    EXPECT_FLOAT_EQ(change->nowalpha, 1.0f);
    EXPECT_EQ(ChangeScene::lastSceneName, "Cover");
    // Uncovering takes 30 frames. After 29 a little cover is left and the changer still exists;
    // after 31 it is gone.
    Step(29, kFrame);
    EXPECT_NE(engine::GameObject::Find("changer"), nullptr);
    Step(2, kFrame);
    EXPECT_EQ(engine::GameObject::Find("changer"), nullptr);
}

TEST_F(LoadingTest, CoveredChange_DrawsItsTextureStretchedOverTheScreen) {
    LoadScene("Cover");
    ChangeScene::StartChange("Garage", 2);
    auto* change = engine::GameObject::Find("changer")->GetComponent<ChangeScene>();
    ASSERT_NE(change->image, nullptr) << "the changer's cover texture";
    Step(15, kFrame);
    const auto& commands = engine::Overlay::Commands();
    // Fifteen frames have been drawn, yet only one command is present, so commands do not pile up
    // from frame to frame.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].texture.Get(), change->image.Get());
    EXPECT_EQ(commands[0].screenRect,
              engine::Rect(0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)));
    // White leaves the texture's own colours unchanged; only the alpha carries the state of the
    // change.
    EXPECT_FLOAT_EQ(commands[0].color.r, 1);
    EXPECT_FLOAT_EQ(commands[0].color.g, 1);
    EXPECT_FLOAT_EQ(commands[0].color.b, 1);
    EXPECT_FLOAT_EQ(commands[0].color.a, change->nowalpha);
}

TEST_F(LoadingTest, CoveredChange_DropsASecondRequest) {
    LoadScene("Cover");
    ChangeScene::StartChange("Garage", 2);
    // The second request differs in both scene and speed. The first keeps both: its cover closes
    // after 0.5 s, within the limit of one second below.
    ChangeScene::StartChange("ingame", 1);
    EXPECT_EQ(engine::FindObjectsOfType<ChangeScene>().size(), 1u);
    EXPECT_GT(StepUntilActive("Garage", 1), 0);
}

}  // namespace
