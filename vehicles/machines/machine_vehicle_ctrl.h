#pragma once
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "vehicles/car_control_ui.h"
#include "vehicles/machines/machine_ui.h"
#include "vehicles/vehicle_machine_ctrl.h"

// What the crane truck and the forklift share as wheeled machines on the car-physics package: the
// indicators, horn, engine and radio buttons, the gauges, the brake and reversing lamps, the
// brake squeal, and the hand-over of driving control with the dashboard and the camera.
class MachineVehicleCtrl : public VehicleMachineCtrl {
    ENGINE_COMPONENT(MachineVehicleCtrl, VehicleMachineCtrl)
public:
    engine::Ref<engine::GameObject> leftBackLight;
    engine::Ref<engine::GameObject> rightBackLight;
    engine::Ref<engine::GameObject> backRunLight;
    engine::Ref<engine::GameObject> breakLight;
    engine::Ref<engine::AudioClip> flashSoundClip;
    engine::Ref<engine::AudioClip> breakSoundClip;
    int backFlashType = 0;
    bool backLightIsOn = false;
    bool canBreak = false;
    engine::Ref<engine::AudioSource> flashAudio;
    engine::Ref<engine::AudioSource> breakAudio;
    engine::Ref<engine::CarPhysicsController> carController;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<CarControlUI> ctrlui;

    bool CanControl() override { return carController && carController->canControl; }

    void TwoFlash() { StartBackFreash(3); }
    void LeftFlash() { StartBackFreash(1); }
    void RightFlash() { StartBackFreash(2); }
    void StartBackFreash(int type);
    void BackFreash();
    void OnTrumpet();
    void OnEngineStart();
    void OnNextAudio();
    void Change() { ChangeToCanControl(false); }

protected:
    virtual MachineUI* Cab() const { return nullptr; }
    // Creation: the dashboard from `contrlUITemplate` (its component of type T), the cab buttons
    // wired, the sound sources made, the controller and body found, control taken away.
    template <typename T>
    T* MakeDashboard();
    void WireCabButtons(MachineUI& cab);
    void FinishCreation();
    // Control given or taken: the driving flag (`drive`), the dashboard, the minimap point, a stop
    // on loss, and the follow camera on this vehicle with its first preset.
    void ApplyControl(bool can, bool drive);
    // The camera button's rule; `otherTarget` is what presets with `useOtherTarget` look at.
    void StepCamera(engine::Transform* otherTarget);
    // The frame's cab work: lamps, engine button look, indicator volume, brake squeal, gauges.
    void UpdateCab(float dt);
};

template <typename T>
T* MachineVehicleCtrl::MakeDashboard() {
    T* dashboard = nullptr;
    if (contrlUITemplate) {
        engine::GameObject* made = engine::Instantiate(contrlUITemplate.Get());
        dashboard = made->GetComponent<T>();
        if (!dashboard) engine::Log::Warning("Vehicle " + gameObject->Name() + ": its dashboard lacks the machine's dashboard type.");
        else WireCabButtons(*dashboard);
        ctrlui = made->GetComponent<CarControlUI>();
    } else {
        engine::Log::Warning("Vehicle " + gameObject->Name() + " has no dashboard template.");
    }
    return dashboard;
}
