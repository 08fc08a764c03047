/*
 * Runs the crane truck's cab: lights, wipers, dashboard buttons and the switch between driving and
 * crane work. A switch passes through OnChangeControl, the crane's own motion, ChangeControlOver
 * and, after the fade delay, DelayChangeOver. canChange is closed at the first step and opened at
 * the last, and canRun keeps the old mode until that last step. Code that runs during a switch
 * must therefore read canRun as the mode being left.
 */
#include "vehicles/machines/crane_truck_machine_ctrl.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/core/fade_effect.h"
#include "framework/core/notification_center.h"
#include "framework/core/time_manager.h"
#include "vehicles/cab_wipers.h"
#include "vehicles/level_rule_link.h"
#include "vehicles/machines/disc_control.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(CraneTruckMachineCtrl)
void CraneTruckMachineCtrl::Reflect(engine::TypeBuilder<CraneTruckMachineCtrl>& t) {
    t.Field("swperRight", &CraneTruckMachineCtrl::swperRight)
        .Field("swperLeft", &CraneTruckMachineCtrl::swperLeft)
        .Field("nearLight", &CraneTruckMachineCtrl::nearLight)
        .Field("farLight", &CraneTruckMachineCtrl::farLight)
        .Field("craneControl", &CraneTruckMachineCtrl::craneControl)
        .Method("OnSwper", &CraneTruckMachineCtrl::OnSwper)
        .Method("OnCarLight", &CraneTruckMachineCtrl::OnCarLight)
        .Method("OnChangeControl", [](CraneTruckMachineCtrl& c, const engine::Variant&) { c.OnChangeControl(); })
        .Method("DelayChangeOver", &CraneTruckMachineCtrl::DelayChangeOver)
        .Method("FadeOver", &CraneTruckMachineCtrl::FadeOver);
}

namespace {
// A missing dashboard button is skipped, so a dashboard may leave out controls.
void Click(const engine::Ref<TwoStateButton>& button, std::function<void()> call) {
    if (button && button->button) button->button->onClick.AddListener(std::move(call));
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void CraneTruckMachineCtrl::Awake() {
    SetActive(leftBackLight, false);
    SetActive(rightBackLight, false);
    SetActive(backRunLight, false);
    SetActive(breakLight, false);
    ui = MakeDashboard<CraneUI>();
    if (ui) {
        Click(ui->wiperButton, [this] { OnSwper(); });
        Click(ui->carLightButton, [this] { OnCarLight(); });
        Click(ui->engineButton, [this] { OnEngineStart(); });
        Click(ui->audioButton, [this] { OnNextAudio(); });
        Click(ui->changeControlbutton, [this] { OnChangeControl(); });
        SetActive(ui->craneControlRoot, false);
        SetActive(ui->runControlRoot, true);
    }
    // A crane assigned beforehand wins; otherwise the one on this object is used. With neither,
    // the switch does nothing and the truck counts as folded.
    if (!craneControl) craneControl = GetComponent<CraneControl>();
    FinishCreation();
    // The observer is called by its reflected name, so this string must match the entry in
    // Reflect, where a wrapper drops the message's argument.
    NotificationCenter::DefaultCenter()->AddObserver(this, "OnChangeControl");
}

engine::Transform* CraneTruckMachineCtrl::Spreader() const {
    return craneControl && craneControl->disc ? craneControl->disc->transform : nullptr;
}

// The open flag alone isn't enough: the in-process check also covers the motion itself, when the
// structure is already or still apart from the truck.
bool CraneTruckMachineCtrl::CraneOffTheTruck() const {
    return craneControl && (craneControl->inOpenState || craneControl->IsCraneInProsess());
}

void CraneTruckMachineCtrl::ChangeToCanControl(bool can) {
    // A truck handed control from the start of an unfold to the end of the fold stays parked:
    // its crane structure stands frozen apart from it, so the driving flag waits for the fold.
    ApplyControl(can, can && !CraneOffTheTruck());
    // When canRun is true the truck was left in crane work, so taking it over again has to bring
    // back the spreader view.
    if (can && canRun) ChangeToDiskCamera();
}

void CraneTruckMachineCtrl::CameraNextChange() { StepCamera(Spreader()); }

// Requests during a running switch are ignored, because canChange stays false until
// DelayChangeOver. canRun still holds the old mode here, so its negation is what the crane is
// asked for: from driving (false) the crane gets true and the button goes to state 1.
void CraneTruckMachineCtrl::OnChangeControl() {
    if (!canChange || !craneControl) return;
    canChange = false;
    craneControl->ChangeControl(!canRun, [this] { ChangeControlOver(); });
    if (ui && ui->changeControlbutton) ui->changeControlbutton->ChangeTo(canRun ? 0 : 1);
}

// Called back by the crane once its motion is done. The delay equals the fade's 0.5, which puts
// the swap at full black; change both values together or the camera jump becomes visible.
void CraneTruckMachineCtrl::ChangeControlOver() {
    FadeEffect::DoFade(0.5f, gameObject, "FadeOver", 0.5f);
    Invoke("DelayChangeOver", 0.5f);
}

void CraneTruckMachineCtrl::DelayChangeOver() {
    // A switch that ends after the player took another vehicle leaves the camera with that one;
    // the hand-over back to the truck picks the view that fits.
    if (UserVehicles::InUse(gameObject)) {
        // canRun is still the mode being left, so true here means the truck is returning to
        // driving.
        if (canRun) ChangeToNomalCamera();
        else ChangeToDiskCamera();
    }
    if (ui) {
        SetActive(ui->craneControlRoot, !canRun);
        SetActive(ui->runControlRoot, canRun);
    }
    canChange = true;
    // The flip comes last because the camera choice and both dashboard roots above read the old
    // value. Moving it up would show the wrong controls.
    canRun = !canRun;
}

void CraneTruckMachineCtrl::ChangeToDiskCamera() {
    if (!followCamera) return;
    // Without a spreader the camera keeps its present target and only the preset changes.
    if (engine::Transform* spreader = Spreader()) followCamera->target = spreader;
    followCamera->ChangeCameraByName(kSpreaderPreset, true);
}

void CraneTruckMachineCtrl::ChangeToNomalCamera() {
    if (!followCamera) return;
    followCamera->target = transform;
    // An index outside the list leaves the preset alone, but the target has already moved back to
    // the truck.
    if (nowCameraIndex >= 0 && nowCameraIndex < static_cast<int>(cameraList.size()))
        followCamera->ChangeCameraByName(cameraList[static_cast<size_t>(nowCameraIndex)], true);
}

void CraneTruckMachineCtrl::ToggleChangeControlButton(bool possible) {
    if (!ui || !ui->changeControlbutton) return;
    TwoStateButton* button = ui->changeControlbutton.Get();
    // The state is compared first because Update calls this every frame, and the button should be
    // touched only on a change.
    if (button->button && button->button->Enabled() != possible) button->ChangeToDisable(possible);
}

void CraneTruckMachineCtrl::OnCarLight() {
    // Steps through off, near and far: 0 to 1, 1 to 2, then (2 + 1) % 3 = 0 turns both lamps off.
    // The two lamps are never on together.
    carLightState = (carLightState + 1) % 3;
    if (ui && ui->carLightButton) ui->carLightButton->ChangeTo(carLightState);
    SetActive(nearLight, carLightState == 1);
    SetActive(farLight, carLightState == 2);
}

void CraneTruckMachineCtrl::OnSwper() {
    swperOn = !swperOn;
    if (ui && ui->wiperButton) {
        if (swperOn) ui->wiperButton->ChangeToSelect();
        else ui->wiperButton->ChangeToNormal();
    }
    SwingWipers(swperRight.Get(), swperLeft.Get(), swperOn);
}

void CraneTruckMachineCtrl::Update() {
    UpdateCab(engine::Time::deltaTime);
    LevelRuleLink* rule = LevelRuleLink::Current();
    // While a level runs, a time scale of zero or a moving crane blocks the button. Outside a
    // running level the button keeps its last state.
    if (rule && rule->IsRunning())
        ToggleChangeControlButton(TimeManager::GetScale() != 0 && !(craneControl && craneControl->IsCraneInProsess()));
    CheckSpeedLine();
}
