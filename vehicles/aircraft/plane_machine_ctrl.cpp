/*
 * Switches a plane between being flown and standing idle, and builds its dashboard. Awake creates
 * the dashboard, wires its camera button and ends in the idle state. ChangeToCanControl then keeps
 * the flight model, dashboard, minimap point and cameras in step, while CameraNextChange steps
 * through the presets and lets ShowCockpit swap the visible parts.
 */
#include "vehicles/aircraft/plane_machine_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/cameras/cameras_collect.h"

ENGINE_REGISTER(PlaneMachineCtrl)
void PlaneMachineCtrl::Reflect(engine::TypeBuilder<PlaneMachineCtrl>& t) {
    t.Field("cameraTarget_Door", &PlaneMachineCtrl::cameraTarget_Door)
        .Field("firstViewObj", &PlaneMachineCtrl::firstViewObj)
        .Field("bodyObj", &PlaneMachineCtrl::bodyObj)
        .Method("Change", &PlaneMachineCtrl::Change);
}

void PlaneMachineCtrl::Awake() {
    // Without a template or a PlaneUI, ui stays null and the plane still works, only without a
    // dashboard.
    if (contrlUITemplate) {
        engine::GameObject* dashboard = engine::Instantiate(contrlUITemplate.Get());
        ui = dashboard->GetComponent<PlaneUI>();
        if (!ui) engine::Log::Warning("Plane " + gameObject->Name() + ": its dashboard has no PlaneUI.");
        else if (ui->cameraButton) ui->cameraButton->onClick.AddListener([this] { CameraNextChange(); });
    } else {
        engine::Log::Warning("Plane " + gameObject->Name() + " has no dashboard template.");
    }
    Init();
    // Comes after the dashboard is created, so that this call also hides it.
    ChangeToCanControl(false);
}

void PlaneMachineCtrl::Update() { CheckSpeedLine(); }

// Looked up on every call and may be null, so callers check it.
AirCraftController* PlaneMachineCtrl::Flight() { return GetComponent<AirCraftController>(); }

bool PlaneMachineCtrl::CanControl() {
    AirCraftController* flight = Flight();
    return flight && flight->canControl;
}

void PlaneMachineCtrl::ChangeToCanControl(bool can) {
    VehicleMachineCtrl::ChangeToCanControl(can);
    if (AirCraftController* flight = Flight()) flight->canControl = can;
    if (ui) ui->gameObject->SetActive(can);
    // The minimap belongs to the levels; the plane finds its point by type name.
    if (auto* point = dynamic_cast<engine::Behaviour*>(gameObject->GetComponent("MiniMapPoint"))) point->SetEnabled(can);
    // Giving up control stops the plane at once instead of letting it coast.
    if (!can && rigidbody) rigidbody->SetVelocity({});
    if (CamerasCollect* cameras = engine::FindObjectOfType<CamerasCollect>()) cameras->ChangeToFarDistanceCamera(can);
    FollowWithFirstPreset();
}

void PlaneMachineCtrl::CameraNextChange() {
    // Ignores the button unless this plane is being flown.
    if (!CanControl()) return;
    StepCameraPreset([this](const std::string& preset) { ShowCockpit(preset); });
}

void PlaneMachineCtrl::ShowCockpit(const std::string& preset) {
    bool cockpit = preset == kCockpitPreset;
    for (const auto& object : firstViewObj)
        if (object && object->ActiveSelf() != cockpit) object->SetActive(cockpit);
    // Only the mesh renderers are switched off; the body objects stay active, so their other
    // components keep working.
    for (const auto& body : bodyObj)
        if (body)
            if (auto* renderer = body->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(!cockpit);
}
