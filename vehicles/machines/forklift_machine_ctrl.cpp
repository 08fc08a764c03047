/*
 * Sets up the forklift's dashboard and lamps, connects the fork lever's buttons, and turns the
 * steering wheel model with the steering axis. The fork itself is moved by ForkliftControl; this
 * class only offers its joint to the camera as a target.
 */
#include "vehicles/machines/forklift_machine_ctrl.h"

#include "catalogue/sr_input.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "framework/ui/event_trigger_listener.h"
#include "vehicles/machines/forklift_control.h"
#include "vehicles/throttle_ctrl1.h"
#include "vehicles/virtual_axis_registry.h"

ENGINE_REGISTER(ForkliftMachineCtrl)
void ForkliftMachineCtrl::Reflect(engine::TypeBuilder<ForkliftMachineCtrl>& t) {
    t.Field("steeringWheel", &ForkliftMachineCtrl::steeringWheel).Field("nowWheelAngle", &ForkliftMachineCtrl::nowWheelAngle);
}

void ForkliftMachineCtrl::Awake() {
    // Each lamp is optional and starts dark.
    for (auto* lamp : {&leftBackLight, &rightBackLight, &backRunLight, &breakLight})
        if (*lamp) (*lamp)->SetActive(false);
    ui = MakeDashboard<ForkliftUI>();
    // The fork lever's buttons hold their axis while pressed.
    if (ui && ui->craneControlRoot)
        for (ThrottleCtrl1* lever : ui->craneControlRoot->GetComponentsInChildren<ThrottleCtrl1>(true)) {
            // Press and release are both needed: a lever that saw only the press would hold its
            // axis on.
            EventTriggerListener* listener = EventTriggerListener::Get(lever->gameObject);
            listener->onDown += [lever](engine::GameObject*) { lever->OnThrottleDown(); };
            listener->onUp += [lever](engine::GameObject*) { lever->OnThrottleUp(); };
        }
    FinishCreation();
}

void ForkliftMachineCtrl::CameraNextChange() {
    auto* fork = GetComponent<ForkliftControl>();
    // Without a fork or its joint the camera step gets no special target.
    StepCamera(fork && fork->liftMoveItem ? fork->liftMoveItem->transform : nullptr);
}

void ForkliftMachineCtrl::Update() {
    float dt = engine::Time::deltaTime;
    UpdateCab(dt);
    if (steeringWheel) {
        // Full steering aims at 50 degrees and the wheel moves at most 150 degrees per second, so
        // it needs a third of a second from centre to full. The angle is kept in a field rather
        // than read back, which avoids trouble with wrapped Euler values.
        nowWheelAngle = engine::Mathf::MoveTowards(nowWheelAngle, VirtualAxisRegistry::GetAxis(SRInput::Horizontal) * 50, 150 * dt);
        engine::Vector3 angles = steeringWheel->LocalEulerAngles();
        steeringWheel->SetLocalEulerAngles({angles.x, angles.y, nowWheelAngle});
    }
    CheckSpeedLine();
}
