#pragma once
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "vehicles/vehicle_ui_base.h"

// The plane's dashboard: its camera button (the stick and throttle buttons feed the plane's axes
// by themselves).
class PlaneUI : public VehicleUIBase {
    ENGINE_COMPONENT(PlaneUI, VehicleUIBase)
public:
    engine::Ref<engine::Button> cameraButton;

    void Awake() override { intial(); }
};
