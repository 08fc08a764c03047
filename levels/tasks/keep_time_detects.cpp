/*
 * Completes a side task once a measurement kept in InGameMission exceeds the detector's limit. The
 * shared Update asks Watched for the value to compare, so a simple detector only has to name its
 * measurement. The flash-light and control detectors run their own Update because they weigh
 * several measurements, yet they report through the same Report. No time is counted here: the
 * detectors only read what the mission state holds.
 */
#include "levels/tasks/keep_time_detects.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"
#include "levels/nodes/tip_node.h"
#include "levels/rule/in_game_mission.h"

ENGINE_REGISTER(KeepTimeDetect)
void KeepTimeDetect::Reflect(engine::TypeBuilder<KeepTimeDetect>& t) {
    ExDataField(t, "keepTime", &KeepTimeDetect::keepTime);
    ExDataField(t, "missionId", &KeepTimeDetect::missionId);
}
ENGINE_REGISTER(FirstCameraDetect)
void FirstCameraDetect::Reflect(engine::TypeBuilder<FirstCameraDetect>&) {}
ENGINE_REGISTER(swperDetect)
void swperDetect::Reflect(engine::TypeBuilder<swperDetect>&) {}
ENGINE_REGISTER(KeepMaxSpeedDetect)
void KeepMaxSpeedDetect::Reflect(engine::TypeBuilder<KeepMaxSpeedDetect>&) {}
ENGINE_REGISTER(DoubleFlashDetect)
void DoubleFlashDetect::Reflect(engine::TypeBuilder<DoubleFlashDetect>&) {}
ENGINE_REGISTER(FlashLightDetect)
void FlashLightDetect::Reflect(engine::TypeBuilder<FlashLightDetect>& t) {
    ExDataField(t, "leftKeepTime", &FlashLightDetect::leftKeepTime);
    ExDataField(t, "rightKeepTime", &FlashLightDetect::rightKeepTime);
}
ENGINE_REGISTER(CtrlDetect)
void CtrlDetect::Reflect(engine::TypeBuilder<CtrlDetect>& t) {
    ExDataField(t, "arrowCtrl", &CtrlDetect::arrowCtrl);
    ExDataField(t, "wheelCtrl", &CtrlDetect::wheelCtrl);
    ExDataField(t, "gravityCtrl", &CtrlDetect::gravityCtrl);
}

namespace {

// Null when either the rule or its mission is missing; callers then skip the frame.
InGameMission* Mission() { return CarParkGameRule::single ? CarParkGameRule::single->ingameMission.Get() : nullptr; }

constexpr const char* kLevelOneTip = "(Level1Tip3)";

}  // namespace

void KeepTimeDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
}

// Uses the singleton unchecked, so it may only be called after Mission() has returned a mission in
// the same update.
void KeepTimeDetect::Report() { CarParkGameRule::single->CompleteInGameMission(missionId); }

void KeepTimeDetect::Update() {
    InGameMission* mission = Mission();
    // The limit has to be exceeded: with keepTime 10, a measurement of 10 does not complete the
    // task but 10.1 does.
    if (!mission || !(keepTime < Watched(*mission))) return;
    Report();
    gameObject->SetActive(false);
    // Runs last, when the task is already reported and the object already switched off.
    AfterReport();
}

void KeepTimeDetect::ShowLevelOneTip() {
    // The level is read from the current mode's own record, which the level rule also runs on.
    auto mode = Main::Sington()->GetNowModeData();
    // A missing mode record is treated like any level other than 1: no tip is shown.
    if (!mode || mode->GetNowlevel() != 1) return;
    engine::GameObject* tipObject = engine::GameObject::Find(kLevelOneTip);
    auto* tip = tipObject ? tipObject->GetComponent<TipNode>() : nullptr;
    // A tip already marked as used is not started again, and a scene without the tip object is
    // left as it is.
    if (tip && !tip->used) tip->MissionStart();
}

float FirstCameraDetect::Watched(const InGameMission& mission) const { return mission.firstCameraKeepTime; }
float swperDetect::Watched(const InGameMission& mission) const { return mission.swperKeepTime; }
float KeepMaxSpeedDetect::Watched(const InGameMission& mission) const { return mission.maxSpeedKeepTime; }
float DoubleFlashDetect::Watched(const InGameMission& mission) const { return mission.doubleFlashKeepTime; }

void FlashLightDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(leftKeepTime, "leftKeepTime");
    RegisterValue(rightKeepTime, "rightKeepTime");
    // keepTime is not registered here, since this detector compares its own left and right limits
    // instead.
    RegisterValue(missionId, "missionId");
}

void FlashLightDetect::Update() {
    InGameMission* mission = Mission();
    // Both sides must pass their own limits, though not at the same moment. With limits of 3 and
    // 3, measurements of 5 and 2 keep waiting until the right one exceeds 3.
    if (!mission || !(leftKeepTime < mission->openLeftFlashTime && rightKeepTime < mission->openRightFlashTime)) return;
    Report();
    gameObject->SetActive(false);
    ShowLevelOneTip();
}

void CtrlDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
    RegisterValue(arrowCtrl, "arrowCtrl");
    RegisterValue(wheelCtrl, "wheelCtrl");
    RegisterValue(gravityCtrl, "gravityCtrl");
}

void CtrlDetect::Update() {
    InGameMission* mission = Mission();
    if (!mission) return;
    // Pairs each control scheme's switch with its measured time, so that one loop can hold them
    // all against the same keepTime.
    const std::pair<bool, float> checks[] = {{gravityCtrl, mission->gravityCtrlKeepTime},
                                             {wheelCtrl, mission->wheelCtrlKeepTime},
                                             {arrowCtrl, mission->arrowCtrlKeeptime}};
    // Schemes that are not wanted are ignored however long they were used. With only wheelCtrl set
    // and keepTime 10, an arrow time of 50 does nothing, while a wheel time of 10.5 completes the
    // task.
    for (const auto& [wanted, kept] : checks)
        if (wanted && keepTime < kept) {
            Report();
            gameObject->SetActive(false);
        }
}
