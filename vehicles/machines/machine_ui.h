#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "vehicles/axis_button.h"
#include "vehicles/two_state_button.h"
#include "vehicles/ui_contr_mover.h"
#include "vehicles/vehicle_ui_base.h"

// The machines' dashboards: driving controls and machine controls in two groups, which the
// vehicle shows one at a time, with the cab buttons, needles and texts the controllers drive.
class MachineUI : public VehicleUIBase {
    ENGINE_COMPONENT(MachineUI, VehicleUIBase)
public:
    engine::Ref<engine::GameObject> runControlRoot;
    engine::Ref<engine::GameObject> craneControlRoot;
    engine::Ref<TwoStateButton> twoFlashButton;
    engine::Ref<TwoStateButton> leftFlashButton;
    engine::Ref<TwoStateButton> rightFlashButton;
    engine::Ref<TwoStateButton> wiperButton;
    engine::Ref<TwoStateButton> carLightButton;
    engine::Ref<TwoStateButton> audioButton;
    engine::Ref<engine::Text> audioMusicText;
    engine::Ref<engine::Button> trumpetButton;
    engine::Ref<TwoStateButton> engineButton;
    engine::Ref<AxisButton> carRunDir;
    engine::Ref<engine::Transform> speedArrow;
    engine::Ref<engine::Transform> rpmArrow;
    engine::Ref<engine::Transform> waterArrow;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> dirText;
    engine::Ref<engine::Button> cameraButton;

    void Awake() override { intial(); }
};

// The crane truck's dashboard, with the drive/crane switch.
class CraneUI : public MachineUI {
    ENGINE_COMPONENT(CraneUI, MachineUI)
public:
    engine::Ref<TwoStateButton> changeControlbutton;
};

// The forklift's dashboard, with the lift lever knob.
class ForkliftUI : public MachineUI {
    ENGINE_COMPONENT(ForkliftUI, MachineUI)
public:
    engine::Ref<UIContrMover> uIContrMover;
};
