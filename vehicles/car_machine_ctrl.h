/*
 * Holds the state and references of a player-driven road vehicle and routes its controls into a
 * few shared methods. The three indicator handlers differ only in the type code they hand to
 * StartBackFreash, and Change gives up control through ChangeToCanControl(false). Whether the
 * player has control is not stored here but read from carController on each query. Lamps, images
 * and texts are held as engine::Ref, and the two static helpers skip an empty one.
 */
#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vehicles/car_inside_radio.h"
#include "vehicles/party_bus.h"
#include "vehicles/truck_ui.h"
#include "vehicles/vehicle_machine_ctrl.h"

// A forward declaration is enough while this header only names a pointer; code that uses the
// result of connectTrail needs the full definition.
class Trailer;

// Buses, trucks and small cars on the car-physics package: gates the package by the player's
// control, serves the dashboard and the cab (indicators, headlights, wipers, horn, engine, radio,
// gauges, steering wheel), lights brake and reversing lamps (mirrored onto a hitched trailer),
// plays the brake squeal and the reversing beep, and cycles the camera presets.
class CarMachineCtrl : public VehicleMachineCtrl {
    ENGINE_COMPONENT(CarMachineCtrl, VehicleMachineCtrl)
public:
    engine::Ref<engine::GameObject> leftBackLight;
    engine::Ref<engine::GameObject> rightBackLight;
    engine::Ref<engine::GameObject> backRunLight;
    engine::Ref<engine::GameObject> breakLight;
    engine::Ref<engine::Transform> swperRight;
    engine::Ref<engine::Transform> swperLeft;
    engine::Ref<engine::GameObject> nearLight;
    engine::Ref<engine::GameObject> farLight;
    engine::Ref<engine::Image> leftFlashUiLight;
    engine::Ref<engine::Image> rightFlashUiLight;
    engine::Ref<engine::Image> nearUiLight;
    engine::Ref<engine::Image> farUiLight;
    engine::Ref<engine::Image> noLightUi;
    engine::Ref<engine::Text> dirText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Transform> steeringWheel;
    engine::Ref<engine::Transform> insideSpeedArrow;
    engine::Ref<engine::Transform> insideRpmArrow;
    engine::Ref<engine::Transform> insideWaterArrow;
    engine::Ref<CarInsideRadio> radioui;
    engine::Ref<engine::AudioClip> flashSoundClip;
    engine::Ref<engine::AudioClip> breakSoundClip;
    // Starts at 0, which is none of the codes 1, 2 and 3 that the indicator handlers pass on.
    int backFlashType = 0;
    bool backLightIsOn = false;
    bool swperOn = false;
    int carLightState = 0;
    engine::Ref<TruckUi> ui;
    bool canBreak = false;
    engine::Ref<engine::AudioSource> flashAudio;
    engine::Ref<engine::AudioSource> breakAudio;
    float nowWheelAngle = 0;
    engine::Ref<engine::CarPhysicsController> carController;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::GameObject> drivePerson;
    engine::Ref<engine::GameObject> inBusObj;
    engine::Ref<engine::GameObject> outsideBusObj;
    bool isBackPlaying = false;
    // The leading :: is needed because the field has the same name as its type: inside this class,
    // plain PartyBus means the field.
    engine::Ref<::PartyBus> PartyBus;
    bool isTruck = false;

    Trailer* connectTrail() const;

    void ChangeToCanControl(bool can) override;
    void CameraNextChange() override;
    // Without a controller this answers false, so an unwired vehicle counts as not controllable
    // instead of dereferencing an empty reference.
    bool CanControl() override { return carController && carController->canControl; }

    // The codes are 1 for left, 2 for right and 3 for TwoFlash; keep them in step with what
    // StartBackFreash expects.
    void TwoFlash() { StartBackFreash(3); }
    void LeftFlash() { StartBackFreash(1); }
    void RightFlash() { StartBackFreash(2); }
    void OnSwper();
    void OnCarLight();
    void OnTrumpet();
    void OnEngineStart();
    void OnNextAudio();
    void StartBackFreash(int type);
    void BackFreash();
    void PlayBackSound();
    void Change() { ChangeToCanControl(false); }

    void Awake() override;
    void Update() override;

private:
    void WireDashboard();
    void ShowCockpit(const std::string& preset);
    void UpdateNeedlesAndTexts(float dt);
    void UpdateBrakeSqueal();
    void MirrorTrailerLamps();
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
        if (object) object->SetActive(active);
    }
    static void SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
        if (image) image->SetColor(color);
    }
};
