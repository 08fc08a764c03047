// The fork-slider scene: dragging the slider hands the slider to the target-percent control,
// which reads its value, and the forklift's fork carriage moves to that percent of its travel.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"
#include "engine/ui/slider.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/machines/joint_item_target_percent_control.h"
#include "vehicles/machines/joint_item_kinds.h"

namespace {

class ForkSliderSceneTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        LoadScene("JointSliderTest");
        Step(3);
        slider = engine::GameObject::Find("Canvas/ForkHeight")->GetComponent<engine::Slider>();
        control = engine::GameObject::Find("ForkSlider")->GetComponent<JointItems::JointItemTargetPercentControl>();
        carriage = engine::GameObject::Find("Forklift/Mast/Carriage")->GetComponent<MoveLocalItem>();
    }
    engine::Slider* slider = nullptr;
    JointItems::JointItemTargetPercentControl* control = nullptr;
    MoveLocalItem* carriage = nullptr;
};

TEST_F(ForkSliderSceneTest, DraggingTheSliderRaisesTheForkToItsPercent) {
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(carriage, nullptr);
    EXPECT_NEAR(carriage->GetPercentValue(), 0, 0.01f) << "the fork starts at the bottom";
    const float lowest = carriage->transform->LocalPosition().y;

    // From the middle of the track a quarter of its length to the right, by pointer.
    engine::EventSystem::SimulateDrag(slider->gameObject, {99, 0}, 0.3f);
    StepSeconds(0.5);
    const float asked = slider->Value();
    ASSERT_GT(asked, 65);
    ASSERT_LT(asked, 85);
    EXPECT_FLOAT_EQ(control->targetPercentValue, asked) << "the control read the slider it was handed";

    StepSeconds(4);
    EXPECT_NEAR(carriage->GetPercentValue(), asked, 0.5f) << "the carriage moved to the slider's percent";
    EXPECT_GT(carriage->transform->LocalPosition().y, lowest + 0.5f);

    // Back to the left end: the fork goes down again.
    engine::EventSystem::SimulateDrag(slider->gameObject, {-400, 0}, 0.3f);
    StepSeconds(4.5);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_NEAR(carriage->GetPercentValue(), 0, 0.5f);
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

}  // namespace
