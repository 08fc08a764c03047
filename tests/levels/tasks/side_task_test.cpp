// Side tasks in the level scene: a detector reports its task once when its condition holds and
// switches itself off, the report shows on the banner (success or failure mark, sized to the
// text), and queued reports follow one another; the step that completes a task reports it too.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "levels/car_park_game_rule.h"
#include "levels/tasks/complete_one_mission.h"
#include "levels/tasks/count_detects.h"
#include "levels/tasks/keep_time_detects.h"
#include "levels/ui/mission_info_ui.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

class SideTaskTest : public testing_support::GameDataSceneFixture {
protected:
    // The rule is looked up only after the scene has been stepped, and a missing rule or banner
    // ends the set-up before it is dereferenced. The scene's task texts are replaced by three
    // known ones, which the tests match by task number.
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        LoadScene("ingame");
        Step(3, 0.02);
        rule = CarParkGameRule::single.Get();
        ASSERT_NE(rule, nullptr);
        banner = rule->uiCtrl->missionInfoUI.Get();
        ASSERT_NE(banner, nullptr);
        rule->ingameMission->missionInfos = {"Keep the wipers on", "Park without a scratch", "Drive slowly"};
    }
    template <typename T>
    T* Detector() {
        // Each detector gets an object of its own, because reporting switches off the whole game
        // object.
        engine::GameObject* object = Create("Detector");
        return object->AddComponent<T>();
    }
    engine::RectTransform* BannerRect() const { return dynamic_cast<engine::RectTransform*>(banner->transform); }

    CarParkGameRule* rule = nullptr;
    MissionInfoUI* banner = nullptr;
};

TEST_F(SideTaskTest, Detector_ReportsOnceAndTheBannerShowsIt) {
    auto* wipers = Detector<swperDetect>();
    wipers->keepTime = 1;
    wipers->missionId = 1;
    Step(5, 0.02);
    EXPECT_TRUE(wipers->gameObject->ActiveSelf()) << "not yet";
    // The detector compares its keepTime with a running total held by the mission state. Writing
    // 1.5 there passes the threshold of 1 without working any wipers.
    rule->ingameMission->swperKeepTime = 1.5f;
    Step(1, 0.02);
    EXPECT_FALSE(wipers->gameObject->ActiveSelf());
    EXPECT_EQ(banner->infoText->GetText(), "TASK1 Keep the wipers on");
    EXPECT_TRUE(banner->SuccessImage->Enabled());
    EXPECT_FALSE(banner->FailImage->Enabled());
    EXPECT_FALSE(banner->isCanUse);
    // "TASK1 Keep the wipers on" has 24 characters, so the width is 24 * 6.5 + 50 = 206. Changing
    // the text in SetUp changes this number too.
    EXPECT_FLOAT_EQ(BannerRect()->sizeDelta.x, 24 * 6.5f + 50);
    EXPECT_FLOAT_EQ(BannerRect()->sizeDelta.y, 32.5f);
    StepSeconds(0.6, 0.02);
    EXPECT_EQ(BannerRect()->anchoredPosition, banner->showPosition);
    // Off again after its time and the slide out.
    StepSeconds(2.6, 0.02);
    EXPECT_TRUE(banner->isCanUse);
    EXPECT_EQ(BannerRect()->anchoredPosition, banner->hidePosition);
    // A detector that was still running would have reported again on later frames, and those
    // reports would be waiting here.
    EXPECT_TRUE(banner->infoList.empty()) << "reported once";
}

TEST_F(SideTaskTest, Detector_FailuresQueueBehindTheShownMessage) {
    auto* slow = Detector<LowSpeedDetect>();
    slow->missionId = 3;
    auto* step = Create("Complete")->AddComponent<CompleteOneMission>();
    step->missionIndex = 2;
    // The completed step reports at once and takes the banner first, although the slow-driving
    // detector was created earlier.
    step->MissionStart();
    EXPECT_EQ(banner->infoText->GetText(), "TASK2 Park without a scratch");
    // The car stands still: after 10 s of game time the slow-driving task fails.
    StepSeconds(9.8, 0.02);
    EXPECT_TRUE(slow->gameObject->ActiveSelf());
    // This carries the total from 9.8 to 10.2 s, across the 10 s limit. The first message has slid
    // out long before, so the failure can be shown straight away.
    StepSeconds(0.4, 0.02);
    EXPECT_FALSE(slow->gameObject->ActiveSelf());
    EXPECT_EQ(banner->infoText->GetText(), "TASK3 Drive slowly");
    EXPECT_TRUE(banner->FailImage->Enabled());
}

TEST_F(SideTaskTest, TimeDetector_TakesItsThresholdFromTheClockAtStart) {
    // The clock must be set before the step in which the detector starts, as it is read there.
    // maxTime goes in as 30 seconds to use and becomes the clock value to reach: 120.5 less 30,
    // without the fraction, is 90.
    rule->time = 120.5f;
    auto* clock = Detector<InGameTimeDetect>();
    clock->maxTime = 30;
    Step(1, 0.02);
    EXPECT_EQ(clock->maxTime, 90);
    rule->time = 90.2f;
    // A step of zero length runs the frame without moving the clock, so the detector sees exactly
    // the value written: 90.2 is still above the threshold, 89.9 is below it.
    Step(1, 0.0);
    EXPECT_TRUE(clock->gameObject->ActiveSelf());
    rule->time = 89.9f;
    Step(1, 0.0);
    EXPECT_FALSE(clock->gameObject->ActiveSelf());
}

TEST_F(SideTaskTest, CtrlDetector_ReportsEverySatisfiedLayoutInOneFrame) {
    auto* ctrl = Detector<CtrlDetect>();
    // Three layouts are asked for and each total of 2 exceeds keepTime 1. All three must be
    // reported before the object switches off, or the later ones would be lost.
    ctrl->arrowCtrl = ctrl->wheelCtrl = ctrl->gravityCtrl = true;
    ctrl->keepTime = 1;
    rule->ingameMission->arrowCtrlKeeptime = rule->ingameMission->wheelCtrlKeepTime =
        rule->ingameMission->gravityCtrlKeepTime = 2;
    Step(1, 0.02);
    EXPECT_FALSE(ctrl->gameObject->ActiveSelf());
    EXPECT_EQ(banner->infoList.size(), 2u) << "one shown, two queued";
}

}  // namespace
