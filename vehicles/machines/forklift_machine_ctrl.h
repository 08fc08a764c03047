#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "vehicles/machines/machine_ui.h"
#include "vehicles/machines/machine_vehicle_ctrl.h"

// The forklift's driving side: dashboard, indicators, horn, gauges, lamps, brake squeal, a turning
// steering wheel and the camera presets (one of which may look at the fork). The fork itself is
// ForkliftControl's.
class ForkliftMachineCtrl : public MachineVehicleCtrl {
    ENGINE_COMPONENT(ForkliftMachineCtrl, MachineVehicleCtrl)
public:
    engine::Ref<engine::Transform> steeringWheel;
    float nowWheelAngle = 0;
    engine::Ref<ForkliftUI> ui;

    void ChangeToCanControl(bool can) override { ApplyControl(can, can); }
    void CameraNextChange() override;

    void Awake() override;
    void Update() override;

protected:
    MachineUI* Cab() const override { return ui.Get(); }
};
