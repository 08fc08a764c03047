/*
 * Runs a vehicle's dashboard, lamps, gauges and cab sounds. Awake creates the dashboard from its
 * template and ties the buttons to handlers, which keep their choices in fields such as
 * backFlashType, carLightState and swperOn. Update polls the car controller and the virtual axes
 * for what follows the driving itself: gear, brake, needles, steering wheel and sounds. Indicator
 * blinking runs on its own repeating timer and meets Update only through backFlashType and the
 * lamps. Dashboard parts and cab parts are optional, so they are tested before use.
 */
#include "vehicles/car_machine_ctrl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "catalogue/sr_input.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/vehicle/car_physics_audio.h"
#include "framework/core/sound_setting.h"
#include "framework/core/time_manager.h"
#include "framework/ui/ui_tween.h"
#include "vehicles/cab_wipers.h"
#include "vehicles/level_rule_link.h"
#include "vehicles/reversing_beep.h"
#include "vehicles/trailer.h"
#include "vehicles/virtual_axis_registry.h"

ENGINE_REGISTER(CarMachineCtrl)
void CarMachineCtrl::Reflect(engine::TypeBuilder<CarMachineCtrl>& t) {
    t.Field("leftBackLight", &CarMachineCtrl::leftBackLight)
        .Field("rightBackLight", &CarMachineCtrl::rightBackLight)
        .Field("backRunLight", &CarMachineCtrl::backRunLight)
        .Field("breakLight", &CarMachineCtrl::breakLight)
        .Field("swperRight", &CarMachineCtrl::swperRight)
        .Field("swperLeft", &CarMachineCtrl::swperLeft)
        .Field("nearLight", &CarMachineCtrl::nearLight)
        .Field("farLight", &CarMachineCtrl::farLight)
        .Field("leftFlashUiLight", &CarMachineCtrl::leftFlashUiLight)
        .Field("rightFlashUiLight", &CarMachineCtrl::rightFlashUiLight)
        .Field("nearUiLight", &CarMachineCtrl::nearUiLight)
        .Field("farUiLight", &CarMachineCtrl::farUiLight)
        .Field("noLightUi", &CarMachineCtrl::noLightUi)
        .Field("dirText", &CarMachineCtrl::dirText)
        .Field("speedText", &CarMachineCtrl::speedText)
        .Field("steeringWheel", &CarMachineCtrl::steeringWheel)
        .Field("insideSpeedArrow", &CarMachineCtrl::insideSpeedArrow)
        .Field("insideRpmArrow", &CarMachineCtrl::insideRpmArrow)
        .Field("insideWaterArrow", &CarMachineCtrl::insideWaterArrow)
        .Field("radioui", &CarMachineCtrl::radioui)
        .Field("flashSoundClip", &CarMachineCtrl::flashSoundClip)
        .Field("breakSoundClip", &CarMachineCtrl::breakSoundClip)
        .Field("backFlashType", &CarMachineCtrl::backFlashType)
        .Field("backLightIsOn", &CarMachineCtrl::backLightIsOn)
        .Field("swperOn", &CarMachineCtrl::swperOn)
        .Field("carLightState", &CarMachineCtrl::carLightState)
        .Field("nowWheelAngle", &CarMachineCtrl::nowWheelAngle)
        .Field("drivePerson", &CarMachineCtrl::drivePerson)
        .Field("inBusObj", &CarMachineCtrl::inBusObj)
        .Field("outsideBusObj", &CarMachineCtrl::outsideBusObj)
        .Field("isTruck", &CarMachineCtrl::isTruck)
        .Method("TwoFlash", &CarMachineCtrl::TwoFlash)
        .Method("LeftFlash", &CarMachineCtrl::LeftFlash)
        .Method("RightFlash", &CarMachineCtrl::RightFlash)
        .Method("OnSwper", &CarMachineCtrl::OnSwper)
        .Method("OnCarLight", &CarMachineCtrl::OnCarLight)
        .Method("OnTrumpet", &CarMachineCtrl::OnTrumpet)
        .Method("OnEngineStart", &CarMachineCtrl::OnEngineStart)
        .Method("OnNextAudio", &CarMachineCtrl::OnNextAudio)
        .Method("StartBackFreash", &CarMachineCtrl::StartBackFreash)
        .Method("BackFreash", &CarMachineCtrl::BackFreash)
        .Method("PlayBackSound", &CarMachineCtrl::PlayBackSound)
        .Method("Change", &CarMachineCtrl::Change);
}

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Zero alpha hides an icon while its object stays active.
constexpr engine::Color kClear{1, 1, 1, 0};

void SetZ(const engine::Ref<engine::Transform>& needle, float z) {
    if (needle) needle->SetLocalEulerAngles({0, 0, z});
}

void TurnToward(const engine::Ref<engine::Transform>& needle, engine::Quaternion goal, float degrees) {
    if (needle) needle->SetLocalRotation(engine::Quaternion::RotateTowards(needle->LocalRotation(), goal, degrees));
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Does nothing when the button or its inner clickable part is missing, so a dashboard may leave
// out controls.
void Click(const engine::Ref<TwoStateButton>& button, std::function<void()> call) {
    if (button && button->button) button->button->onClick.AddListener(std::move(call));
}

}  // namespace

// The order matters: the dashboard and the controller must be in place before
// ChangeToCanControl(false), which switches both off. Without them it would skip them, and the new
// dashboard would stay visible for a vehicle nobody drives yet.
void CarMachineCtrl::Awake() {
    SetActive(leftBackLight, false);
    SetActive(rightBackLight, false);
    SetActive(backRunLight, false);
    SetActive(breakLight, false);
    SetColor(nearUiLight, kClear);
    SetColor(farUiLight, kClear);
    SetColor(noLightUi, kWhite);

    if (contrlUITemplate) {
        engine::GameObject* dashboard = engine::Instantiate(contrlUITemplate.Get());
        ui = dashboard->GetComponent<TruckUi>();
        if (!ui) engine::Log::Warning("Vehicle " + gameObject->Name() + ": its dashboard has no TruckUi.");
        WireDashboard();
    } else {
        engine::Log::Warning("Vehicle " + gameObject->Name() + " has no dashboard template.");
    }

    flashAudio = engine::CarPhysicsAudio::CreateAudioSource(gameObject, "flashSound", 20, 100, 0, flashSoundClip.Get(), true, true);
    // Starts silent; Update sets the volume each frame and raises it only while an indicator is
    // chosen.
    if (flashAudio) flashAudio->volume = 0;
    breakAudio = engine::CarPhysicsAudio::CreateAudioSource(gameObject, "breakSound", 20, 100, 1, breakSoundClip.Get(), false, false);

    carController = GetComponent<engine::CarPhysicsController>();
    rigidBody = GetComponent<engine::Rigidbody>();
    Init();
    ChangeToCanControl(false);
    // The member hides the type of the same name inside the class, so the type needs the leading
    // "::".
    PartyBus = GetComponent<::PartyBus>();
}

// Called once, right after the dashboard is created. A second call would add the handlers again,
// and one click would then switch the wipers on and straight off.
void CarMachineCtrl::WireDashboard() {
    if (!ui) return;
    Click(ui->twoFlashButton, [this] { TwoFlash(); });
    Click(ui->leftFlashButton, [this] { LeftFlash(); });
    Click(ui->rightFlashButton, [this] { RightFlash(); });
    Click(ui->wiperButton, [this] { OnSwper(); });
    Click(ui->carLightButton, [this] { OnCarLight(); });
    if (ui->trumpetButton) ui->trumpetButton->onClick.AddListener([this] { OnTrumpet(); });
    Click(ui->engineButton, [this] { OnEngineStart(); });
    Click(ui->audioButton, [this] { OnNextAudio(); });
    if (ui->cameraButton) ui->cameraButton->onClick.AddListener([this] { CameraNextChange(); });
}

// Null while there is no PartyBus component, so callers have to test the result.
Trailer* CarMachineCtrl::connectTrail() const { return PartyBus ? PartyBus->connectTrail() : nullptr; }

// Hands the vehicle to the driver or takes it away: the controller, the dashboard and the minimap
// point all follow the one flag. The camera is set to its first preset in both cases.
void CarMachineCtrl::ChangeToCanControl(bool can) {
    VehicleMachineCtrl::ChangeToCanControl(can);
    if (carController) carController->canControl = can;
    if (ui) ui->gameObject->SetActive(can);
    // The minimap belongs to the levels; the vehicle finds its point by type name.
    if (auto* point = dynamic_cast<engine::Behaviour*>(gameObject->GetComponent("MiniMapPoint"))) point->SetEnabled(can);
    // A vehicle given up stops at once. The controller's speed is cleared too, because the needles
    // and speed texts are drawn from it and not from the body.
    if (!can) {
        if (rigidbody) rigidbody->SetVelocity({});
        if (carController) carController->speed = 0;
    }
    FollowWithFirstPreset();
}

void CarMachineCtrl::CameraNextChange() {
    if (!carController || !carController->canControl) return;
    // ShowCockpit is passed along to receive a preset name, so that the visible body can be
    // matched to the view.
    StepCameraPreset([this](const std::string& preset) { ShowCockpit(preset); });
}

// The cockpit preset swaps the outer body for the interior and hides the driver figure and the
// "UIBusInfo" panel. Any other name restores the outside look, so new outside presets need no case
// here.
void CarMachineCtrl::ShowCockpit(const std::string& preset) {
    if (preset == kCockpitPreset) {
        UITween::HideTween("UIBusInfo");
        SetActive(drivePerson, false);
        SetActive(inBusObj, true);
        SetActive(outsideBusObj, false);
        return;
    }
    UITween::ShowTween("UIBusInfo");
    if (drivePerson && !drivePerson->ActiveSelf()) drivePerson->SetActive(true);
    SetActive(inBusObj, false);
    SetActive(outsideBusObj, true);
}

// Toggles an indicator mode: 1 is left, 2 is right, 3 is both. Everything is first put back to
// dark, then the mode is compared with the running one. Left pressed twice goes 0, 1, 0, while
// left followed by both goes 0, 1, 3 with the two sides starting in step.
void CarMachineCtrl::StartBackFreash(int type) {
    SetActive(leftBackLight, false);
    SetActive(rightBackLight, false);
    backLightIsOn = false;
    // Without this the earlier timer would run on beside the new one, and the lamps would flip
    // twice per period.
    CancelInvoke("BackFreash");
    if (ui) {
        for (auto* button : {&ui->leftFlashButton, &ui->rightFlashButton, &ui->twoFlashButton})
            if (*button) (*button)->ChangeToNormal();
    }
    SetColor(leftFlashUiLight, kWhite);
    SetColor(rightFlashUiLight, kWhite);
    if (type == backFlashType) {
        backFlashType = 0;
        return;
    }
    if (flashAudio) {
        // Restarting the clip lines its ticking up with the first flash of the new mode.
        flashAudio->Stop();
        flashAudio->Play();
    }
    backFlashType = type;
    // One flip every 0.5 seconds makes a full on and off cycle last one second.
    InvokeRepeating("BackFreash", 0.01f, 0.5f);
}

// One flip of the blink. backLightIsOn holds the state before this call and is turned over at the
// end; since StartBackFreash clears it, the first flip always lights up.
void CarMachineCtrl::BackFreash() {
    bool lit = !backLightIsOn;
    bool left = backFlashType == 1 || backFlashType == 3;
    bool right = backFlashType == 2 || backFlashType == 3;
    if (left) {
        SetActive(leftBackLight, lit);
        SetColor(leftFlashUiLight, lit ? kGreen : kWhite);
    }
    if (right) {
        SetActive(rightBackLight, lit);
        SetColor(rightFlashUiLight, lit ? kGreen : kWhite);
    }
    if (ui) {
        // One button blinks per mode: in mode 3 both lamps flash, but on the dashboard only the
        // two-flash button does.
        engine::Ref<TwoStateButton> button =
            backFlashType == 1 ? ui->leftFlashButton : backFlashType == 2 ? ui->rightFlashButton : ui->twoFlashButton;
        if (button) {
            if (lit) button->ChangeToSelect();
            else button->ChangeToNormal();
        }
    }
    backLightIsOn = !backLightIsOn;
}

// Steps through off (0), near (1) and far (2), then wraps: (2 + 1) % 3 is 0. Lamps and icons are
// all derived from the new state, so exactly one state shows at a time.
void CarMachineCtrl::OnCarLight() {
    carLightState = (carLightState + 1) % 3;
    if (ui && ui->carLightButton) ui->carLightButton->ChangeTo(carLightState);
    SetActive(nearLight, carLightState == 1);
    SetActive(farLight, carLightState == 2);
    SetColor(nearUiLight, carLightState == 1 ? kGreen : kClear);
    SetColor(farUiLight, carLightState == 2 ? kGreen : kClear);
    SetColor(noLightUi, carLightState == 0 ? kWhite : kClear);
}

void CarMachineCtrl::OnSwper() {
    swperOn = !swperOn;
    if (ui && ui->wiperButton) {
        if (swperOn) ui->wiperButton->ChangeToSelect();
        else ui->wiperButton->ChangeToNormal();
    }
    SwingWipers(swperRight.Get(), swperLeft.Get(), swperOn);
}

void CarMachineCtrl::OnTrumpet() { engine::AudioManager::PlaySound("TruckSiren"); }

void CarMachineCtrl::OnEngineStart() {
    if (carController) carController->KillOrStartEngine();
}

// An empty track name, also used when there is no current level rule, means no music: the button
// goes back to normal, the title is hidden and the radio bars fall.
void CarMachineCtrl::OnNextAudio() {
    LevelRuleLink* rule = LevelRuleLink::Current();
    std::string track = rule ? rule->PlayNextMuisc() : "";
    if (track.empty()) {
        if (ui && ui->audioButton) ui->audioButton->ChangeToNormal();
        if (ui && ui->audioMusicText) ui->audioMusicText->gameObject->SetActive(false);
        if (radioui) radioui->StopPlay();
        return;
    }
    if (ui && ui->audioButton) ui->audioButton->ChangeToSelect();
    // The unsigned char parameter matters, because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::transform(track.begin(), track.end(), track.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ui && ui->audioMusicText) {
        ui->audioMusicText->gameObject->SetActive(true);
        ui->audioMusicText->SetText(track);
    }
}

void CarMachineCtrl::PlayBackSound() { ReversingBeep::Play(*this); }

void CarMachineCtrl::Update() {
    float dt = engine::Time::deltaTime;

    // Any multiplier other than 1 counts as reverse. Without a dashboard or its direction control
    // the vehicle reads as "D".
    bool reverseGear = ui && ui->carRunDir && ui->carRunDir->axisMultiplier != 1;
    SetActive(backRunLight, reverseGear);
    SetText(ui ? ui->dirText : engine::Ref<engine::Text>(), reverseGear ? "R" : "D");
    SetText(dirText, reverseGear ? "R" : "D");

    // Only a full axis value lights the lamps; 0.6 leaves them dark.
    SetActive(breakLight, VirtualAxisRegistry::GetAxis(SRInput::Jump) == 1);

    if (ui && ui->engineButton && carController) {
        if (carController->engineRunning) ui->engineButton->ChangeToSelect();
        else ui->engineButton->ChangeToNormal();
    }

    // Worked out anew each frame, so a time scale of zero or a muted mixer silences the ticking
    // without stopping the clip, and it comes back by itself afterwards.
    if (flashAudio)
        flashAudio->volume = backFlashType != 0 && TimeManager::GetScale() != 0 && !SoundSetting::MixerMuted() ? 1.0f : 0.0f;

    UpdateBrakeSqueal();
    UpdateNeedlesAndTexts(dt);

    if (steeringWheel) {
        // Full steering is 540 degrees, one and a half turns, reached from the centre in 1.8
        // seconds at 300 degrees per second. The angle is kept in its own field because one read
        // back from the transform could not tell 540 from 180.
        nowWheelAngle = engine::Mathf::MoveTowards(nowWheelAngle, VirtualAxisRegistry::GetAxis(SRInput::Horizontal) * 540, 300 * dt);
        engine::Vector3 angles = steeringWheel->LocalEulerAngles();
        steeringWheel->SetLocalEulerAngles({angles.x, angles.y, nowWheelAngle});
    }

    // Has to follow the reverse and brake lamp updates above, or the trailer would show their
    // state from the frame before.
    MirrorTrailerLamps();

    if (isTruck) {
        bool reversing = ReversingBeep::IsReversing(*this, VirtualAxisRegistry::GetAxis(SRInput::Vertical));
        if (ReversingBeep::Follow(*this, reversing, isBackPlaying))
            engine::Log::Info(reversing ? "PlayBackSound" : "StopPlayBackSound");
    }

    CheckSpeedLine();
}

// Plays the squeal once per stop. It starts when the brake is pressed past 0.5 and the forward
// speed is under 1, then stays blocked until the speed has exceeded 2. Creeping at 1.5 and
// stopping again therefore makes no second sound.
void CarMachineCtrl::UpdateBrakeSqueal() {
    if (!rigidBody) return;
    float forward = transform->InverseTransformDirection(rigidBody->Velocity()).z;
    if (VirtualAxisRegistry::GetAxis(SRInput::Jump) > 0.5f && !SoundSetting::MixerMuted() && breakAudio && !breakAudio->IsPlaying()) {
        if (std::fabs(forward) < 1 && canBreak) {
            canBreak = false;
            breakAudio->Play();
        }
    }
    if (std::fabs(forward) > 2) canBreak = true;
}

// Displayed speed is the controller's speed times 1.5, cut to a whole number: 33 gives 49.5 and
// shows 49. Dashboard and cab needles use different factors for the same value, so 3000 rpm turns
// them to -60 and -83.25 degrees.
void CarMachineCtrl::UpdateNeedlesAndTexts(float dt) {
    float speed = carController ? carController->speed : 0;
    float rpm = carController ? carController->engineRPM : 0;
    // The water needle has two goals, split at speed 10. It is moved by at most dt degrees per
    // call, about one degree per second, so the 40 degrees between them take some 40 seconds.
    engine::Quaternion water = engine::Quaternion::Euler(0, 0, speed < 10 ? 0.0f : -40.0f);
    TurnToward(ui ? ui->waterArrow : engine::Ref<engine::Transform>(), water, dt);
    TurnToward(insideWaterArrow, water, dt);

    if (ui) {
        SetZ(ui->rpmArrow, rpm * -0.02f);
        SetZ(ui->speedArrow, speed * 1.5f * -1.375f);
    }
    SetZ(insideRpmArrow, rpm * -0.02775f);
    SetZ(insideSpeedArrow, speed * 1.5f * -1.17857f);

    std::string shown = std::to_string(static_cast<int>(speed * 1.5f));
    SetText(ui ? ui->speedText : engine::Ref<engine::Text>(), shown + "KM/H");
    SetText(speedText, shown + "km/h");
}

// Copies the lamps' actual active state, so the trailer's indicators blink in time with the
// vehicle's. A lamp the vehicle does not have counts as off.
void CarMachineCtrl::MirrorTrailerLamps() {
    Trailer* trailer = connectTrail();
    if (!trailer) return;
    trailer->SetLeftBackLight(leftBackLight && leftBackLight->ActiveSelf());
    trailer->SetRightBackLight(rightBackLight && rightBackLight->ActiveSelf());
    trailer->SetBreakLight(breakLight && breakLight->ActiveSelf());
    trailer->SetBackRunLight(backRunLight && backRunLight->ActiveSelf());
}
