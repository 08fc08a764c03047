#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "vehicles/truck_ui.h"
#include "vehicles/two_state_button.h"
#include "vehicles/ui_contr_mover.h"

// The machines' dashboards: the road dashboard's cab buttons, needles and texts, with the driving
// controls and the machine controls in two groups that the vehicle shows one at a time.
class MachineUI : public TruckUi {
    ENGINE_COMPONENT(MachineUI, TruckUi)
public:
    engine::Ref<engine::GameObject> runControlRoot;
    engine::Ref<engine::GameObject> craneControlRoot;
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
