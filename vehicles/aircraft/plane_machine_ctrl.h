#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/aircraft/plane_ui.h"
#include "vehicles/vehicle_machine_ctrl.h"

// The plane's vehicle controller: hands the flight model's control to and from the player with
// the registry, shows the plane's dashboard, switches to the plane camera while flown and cycles
// the camera presets, with a cockpit view that shows the cockpit objects instead of the body.
class PlaneMachineCtrl : public VehicleMachineCtrl {
    ENGINE_COMPONENT(PlaneMachineCtrl, VehicleMachineCtrl)
public:
    engine::Ref<PlaneUI> ui;
    engine::Ref<engine::Transform> cameraTarget_Door;
    std::vector<engine::Ref<engine::GameObject>> firstViewObj;
    std::vector<engine::Ref<engine::GameObject>> bodyObj;

    void ChangeToCanControl(bool can) override;
    void CameraNextChange() override;
    bool CanControl() override;
    void Change() { ChangeToCanControl(false); }

    void Awake() override;
    void Update() override;

private:
    AirCraftController* Flight();
    void ShowCockpit(const std::string& preset);
};
