#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "vehicles/machines/crane_control.h"
#include "vehicles/machines/machine_ui.h"
#include "vehicles/machines/machine_vehicle_ctrl.h"

// The crane truck: a wheeled machine whose own feature is the switch between driving and crane
// work. The switch asks the crane to unfold or fold; when it has, the screen fades and at full
// black the camera moves to the spreader (or back to the truck) and the dashboard swaps its
// driving controls for the crane sticks (or back).
class CraneTruckMachineCtrl : public MachineVehicleCtrl {
    ENGINE_COMPONENT(CraneTruckMachineCtrl, MachineVehicleCtrl)
public:
    static constexpr const char* kSpreaderPreset = "CarBack2";

    engine::Ref<engine::Transform> swperRight;
    engine::Ref<engine::Transform> swperLeft;
    engine::Ref<engine::GameObject> nearLight;
    engine::Ref<engine::GameObject> farLight;
    bool swperOn = false;
    int carLightState = 0;
    engine::Ref<CraneUI> ui;
    engine::Ref<CraneControl> craneControl;
    // False while driving, true during crane work; a switch goes back to driving when it is true.
    bool canRun = false;
    // No switch is under way.
    bool canChange = true;

    void ChangeToCanControl(bool can) override;
    void CameraNextChange() override;

    void OnSwper();
    void OnCarLight();
    // The mode switch: the dashboard button, the bus message "OnChangeControl", the fold step.
    void OnChangeControl();
    void ChangeControlOver();
    void DelayChangeOver();
    void FadeOver() {}
    void ChangeToDiskCamera();
    void ChangeToNomalCamera();
    void ToggleChangeControlButton(bool possible);

    void Awake() override;
    void Update() override;

protected:
    MachineUI* Cab() const override { return ui.Get(); }

private:
    engine::Transform* Spreader() const;
    // From the start of an unfold to the end of the fold the crane stands apart from the truck.
    bool CraneOffTheTruck() const;
};
