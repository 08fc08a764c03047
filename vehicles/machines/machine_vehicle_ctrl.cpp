/*
 * Runs the cab of a wheeled machine: button presses arrive through the listeners set in
 * WireCabButtons, and UpdateCab copies the car controller's and the body's state to lamps, sounds
 * and gauges. The indicators work as a small state machine: StartBackFreash picks a type and
 * schedules BackFreash, which blinks the lamps until the type changes. FinishCreation has to run
 * before the rest, because it finds the controller and the body and makes the sound sources. Cab()
 * may return null, so the dashboard is checked before each use.
 */
#include "vehicles/machines/machine_vehicle_ctrl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "catalogue/sr_input.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/vehicle/car_physics_audio.h"
#include "framework/core/sound_setting.h"
#include "framework/core/time_manager.h"
#include "framework/ui/ui_tween.h"
#include "vehicles/level_rule_link.h"
#include "vehicles/virtual_axis_registry.h"

ENGINE_REGISTER(MachineVehicleCtrl)
void MachineVehicleCtrl::Reflect(engine::TypeBuilder<MachineVehicleCtrl>& t) {
    // StartBackFreash schedules and cancels BackFreash by this same string, so rename both
    // together.
    t.Field("leftBackLight", &MachineVehicleCtrl::leftBackLight)
        .Field("rightBackLight", &MachineVehicleCtrl::rightBackLight)
        .Field("backRunLight", &MachineVehicleCtrl::backRunLight)
        .Field("breakLight", &MachineVehicleCtrl::breakLight)
        .Field("flashSoundClip", &MachineVehicleCtrl::flashSoundClip)
        .Field("breakSoundClip", &MachineVehicleCtrl::breakSoundClip)
        .Field("backFlashType", &MachineVehicleCtrl::backFlashType)
        .Field("backLightIsOn", &MachineVehicleCtrl::backLightIsOn)
        .Method("TwoFlash", &MachineVehicleCtrl::TwoFlash)
        .Method("LeftFlash", &MachineVehicleCtrl::LeftFlash)
        .Method("RightFlash", &MachineVehicleCtrl::RightFlash)
        .Method("StartBackFreash", &MachineVehicleCtrl::StartBackFreash)
        .Method("BackFreash", &MachineVehicleCtrl::BackFreash)
        .Method("OnTrumpet", &MachineVehicleCtrl::OnTrumpet)
        .Method("OnEngineStart", &MachineVehicleCtrl::OnEngineStart)
        .Method("OnNextAudio", &MachineVehicleCtrl::OnNextAudio)
        .Method("Change", &MachineVehicleCtrl::Change);
}

namespace {

// Does nothing for a null object or one already in the wanted state, so UpdateCab can ask for the
// lamps' state each time it runs without switching the object again.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void Click(const engine::Ref<TwoStateButton>& button, std::function<void()> call) {
    if (button && button->button) button->button->onClick.AddListener(std::move(call));
}

void SetZ(const engine::Ref<engine::Transform>& needle, float z) {
    if (needle) needle->SetLocalEulerAngles({0, 0, z});
}

}  // namespace

// The listeners hold a bare pointer to this vehicle, so it has to outlive the dashboard's buttons.
void MachineVehicleCtrl::WireCabButtons(MachineUI& cab) {
    Click(cab.twoFlashButton, [this] { TwoFlash(); });
    Click(cab.leftFlashButton, [this] { LeftFlash(); });
    Click(cab.rightFlashButton, [this] { RightFlash(); });
    if (cab.trumpetButton) cab.trumpetButton->onClick.AddListener([this] { OnTrumpet(); });
    if (cab.cameraButton) cab.cameraButton->onClick.AddListener([this] { CameraNextChange(); });
}

// The controller and the body are fetched before control is taken away, because ApplyControl uses
// both and skips whichever is null.
void MachineVehicleCtrl::FinishCreation() {
    flashAudio = engine::CarPhysicsAudio::CreateAudioSource(gameObject, "flashSound", 20, 100, 0, flashSoundClip.Get(), true, true);
    // The indicator sound is switched by volume, which UpdateCab sets; StartBackFreash just
    // restarts the clip.
    if (flashAudio) flashAudio->volume = 0;
    breakAudio = engine::CarPhysicsAudio::CreateAudioSource(gameObject, "breakSound", 20, 100, 1, breakSoundClip.Get(), false, false);
    carController = GetComponent<engine::CarPhysicsController>();
    rigidBody = GetComponent<engine::Rigidbody>();
    Init();
    ChangeToCanControl(false);
}

// The two flags are separate so that the dashboard can stay up while the wheels take no driving
// input. CanControl reads the drive flag, so it is false in that case.
void MachineVehicleCtrl::ApplyControl(bool can, bool drive) {
    VehicleMachineCtrl::ChangeToCanControl(can);
    if (carController) carController->canControl = drive;
    if (MachineUI* cab = Cab()) cab->gameObject->SetActive(can);
    // The minimap belongs to the levels; the vehicle finds its point by type name.
    if (auto* point = dynamic_cast<engine::Behaviour*>(gameObject->GetComponent("MiniMapPoint"))) point->SetEnabled(can);
    // Without this the vehicle would roll on after control is lost, and the gauges would keep the
    // last speed.
    if (!can) {
        if (rigidBody) rigidBody->SetVelocity({});
        if (carController) carController->speed = 0;
    }
    FollowWithFirstPreset();
}

void MachineVehicleCtrl::StepCamera(engine::Transform* otherTarget) {
    if (!carController || !carController->canControl) return;
    StepCameraPreset([](const std::string& preset) {
        if (preset == kCockpitPreset) UITween::HideTween("UIBusInfo");
        else UITween::ShowTween("UIBusInfo");
    });
    if (!followCamera || cameraList.empty()) return;
    // The target is settled after the step. A preset with useOtherTarget looks at otherTarget; if
    // that is null, or the preset does not ask for it, the camera goes back to this vehicle.
    SmoothFollowData* preset = followCamera->ReturnCamera(cameraList[static_cast<size_t>(nowCameraIndex)]);
    if (preset && preset->useOtherTarget && otherTarget) followCamera->target = otherTarget;
    else if (followCamera->target.Get() != transform) followCamera->target = transform;
}

// Type 1 is left, 2 is right and 3 is both. Everything is first reset to dark, then the type
// either starts or, if it was already running, stays off. With left blinking, a press on right
// gives type 2; a second press on right gives 0.
void MachineVehicleCtrl::StartBackFreash(int type) {
    SetActive(leftBackLight, false);
    SetActive(rightBackLight, false);
    backLightIsOn = false;
    // A schedule left running would flip backLightIsOn a second time in each period and spoil the
    // blink.
    CancelInvoke("BackFreash");
    if (MachineUI* cab = Cab())
        for (auto* button : {&cab->leftFlashButton, &cab->rightFlashButton, &cab->twoFlashButton})
            if (*button) (*button)->ChangeToNormal();
    // Compares with the type that ran until now, so this has to come before backFlashType is
    // overwritten.
    if (type == backFlashType) {
        backFlashType = 0;
        return;
    }
    if (flashAudio) {
        flashAudio->Stop();
        flashAudio->Play();
    }
    backFlashType = type;
    // Lights almost at once, then flips every 0.5 s, so a full on and off cycle takes one second.
    InvokeRepeating("BackFreash", 0.01f, 0.5f);
}

void MachineVehicleCtrl::BackFreash() {
    bool lit = !backLightIsOn;
    if (backFlashType == 1 || backFlashType == 3) SetActive(leftBackLight, lit);
    if (backFlashType == 2 || backFlashType == 3) SetActive(rightBackLight, lit);
    if (MachineUI* cab = Cab()) {
        // Type 3 blinks both lamps but just the one hazard button, not the left and right buttons
        // as well.
        engine::Ref<TwoStateButton> button = backFlashType == 1   ? cab->leftFlashButton
                                             : backFlashType == 2 ? cab->rightFlashButton
                                                                  : cab->twoFlashButton;
        if (button) {
            if (lit) button->ChangeToSelect();
            else button->ChangeToNormal();
        }
    }
    backLightIsOn = !backLightIsOn;
}

void MachineVehicleCtrl::OnTrumpet() { engine::AudioManager::PlaySound("TruckSiren"); }

void MachineVehicleCtrl::OnEngineStart() {
    if (carController) carController->KillOrStartEngine();
}

// The next track is requested before the dashboard check, so the music changes even without a
// dashboard. No level rule and an empty track name are treated alike: the button goes back to
// normal and the text is hidden.
void MachineVehicleCtrl::OnNextAudio() {
    LevelRuleLink* rule = LevelRuleLink::Current();
    std::string track = rule ? rule->PlayNextMuisc() : "";
    MachineUI* cab = Cab();
    if (!cab) return;
    if (track.empty()) {
        if (cab->audioButton) cab->audioButton->ChangeToNormal();
        if (cab->audioMusicText) cab->audioMusicText->gameObject->SetActive(false);
        return;
    }
    if (cab->audioButton) cab->audioButton->ChangeToSelect();
    // The character is taken as unsigned because toupper is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(track.begin(), track.end(), track.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (cab->audioMusicText) {
        cab->audioMusicText->gameObject->SetActive(true);
        cab->audioMusicText->SetText(track);
    }
}

void MachineVehicleCtrl::UpdateCab(float dt) {
    MachineUI* cab = Cab();
    // Only a multiplier of exactly 1 counts as forward. Without a dashboard or a direction control
    // the gear reads as forward and the reversing lamp stays dark.
    bool reverseGear = cab && cab->carRunDir && cab->carRunDir->axisMultiplier != 1;
    SetActive(backRunLight, reverseGear);
    if (cab && cab->dirText) cab->dirText->SetText(reverseGear ? "R" : "D");

    SetActive(breakLight, VirtualAxisRegistry::GetAxis(SRInput::Jump) == 1);

    if (cab && cab->engineButton && carController) {
        if (carController->engineRunning) cab->engineButton->ChangeToSelect();
        else cab->engineButton->ChangeToNormal();
    }
    // Worked out afresh on each call, so a pause (time scale 0) or a mute silences the indicator
    // while its schedule and type stay as they are.
    if (flashAudio)
        flashAudio->volume = backFlashType != 0 && TimeManager::GetScale() != 0 && !SoundSetting::MixerMuted() ? 1.0f : 0.0f;

    if (rigidBody) {
        float forward = transform->InverseTransformDirection(rigidBody->Velocity()).z;
        // One squeal per stop: it needs the brake past half and a forward speed under 1, and
        // clears canBreak. The flag returns only above 2, so creeping between 1 and 2 cannot set
        // it off again.
        if (VirtualAxisRegistry::GetAxis(SRInput::Jump) > 0.5f && !SoundSetting::MixerMuted() && useBreakSound && breakAudio &&
            !breakAudio->IsPlaying() && std::fabs(forward) < 1 && canBreak) {
            canBreak = false;
            breakAudio->Play();
        }
        if (std::fabs(forward) > 2) canBreak = true;
    }

    float speed = carController ? carController->speed : 0;
    float rpm = carController ? carController->engineRPM : 0;
    // The lamps and sounds above work without a dashboard; the gauges below need one.
    if (!cab) return;
    if (cab->waterArrow) {
        engine::Quaternion goal = engine::Quaternion::Euler(0, 0, speed < 10 ? 0.0f : -40.0f);
        // The needle creeps toward its goal, with dt as the step limit, instead of jumping when
        // speed crosses 10.
        cab->waterArrow->SetLocalRotation(engine::Quaternion::RotateTowards(cab->waterArrow->LocalRotation(), goal, dt));
    }
    SetZ(cab->rpmArrow, rpm * -0.02f);
    // The needle follows the displayed figure, speed times 1.5: a speed of 40 shows as 60KM/H and
    // turns the needle to -82.5. The text drops the fraction, so 33.5 shows as 50.
    SetZ(cab->speedArrow, speed * 1.5f * -1.375f);
    if (cab->speedText) cab->speedText->SetText(std::to_string(static_cast<int>(speed * 1.5f)) + "KM/H");
}
