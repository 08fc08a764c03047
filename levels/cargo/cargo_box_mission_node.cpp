/*
 * Runs one crane task step around a single slot. MissionInit hides the slot and its highlight and
 * schedules SetParent, which hangs the slot on a nearby vehicle body. MissionStart shows both
 * again and either starts the chosen cargo's animation or, when forced, fills the slot itself.
 * Update polls the slot's isEmpty flag, so both ways of filling it end in the same
 * MissionComplete.
 */
#include "levels/cargo/cargo_box_mission_node.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "levels/ex_data_fields.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(CargoBoxMissionNode)
void CargoBoxMissionNode::Reflect(engine::TypeBuilder<CargoBoxMissionNode>& t) {
    t.Field("containerArea", &CargoBoxMissionNode::containerArea)
        .Field("view", &CargoBoxMissionNode::view)
        .Field("ContainArea", &CargoBoxMissionNode::ContainArea)
        .Field("CargoArea", &CargoBoxMissionNode::CargoArea);
    ExDataField(t, "forceParkOK", &CargoBoxMissionNode::forceParkOK);
    ExDataField(t, "isOnPlateBody", &CargoBoxMissionNode::isOnPlateBody);
    ExDataField(t, "isOnDoubleTruckBody", &CargoBoxMissionNode::isOnDoubleTruckBody);
    t.Method("SetParent", &CargoBoxMissionNode::SetParent);
}

void CargoBoxMissionNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOnPlateBody, "isOnPlateBody");
    RegisterValue(isOnDoubleTruckBody, "isOnDoubleTruckBody");
    RegisterValue(forceParkOK, "forceParkOK");
}

void CargoBoxMissionNode::MissionInit() {
    MissionNode::MissionInit();
    // An assigned ContainArea is kept. Otherwise only direct children are searched, and if several
    // carry the name the last one is taken, because the loop does not stop at a match.
    if (!ContainArea) {
        for (int i = 0; i < transform->ChildCount(); ++i)
            if (transform->GetChild(i)->gameObject->Name() == "ContainArea") ContainArea = transform->GetChild(i)->gameObject;
    }
    Invoke("SetParent", 0.5f);
    if (view) view->SetActive(false);
    if (containerArea) containerArea->gameObject->SetActive(false);
    else engine::Log::Error("CargoBoxMissionNode " + nodeName + " has no containerArea; it cannot complete.", gameObject);
}

void CargoBoxMissionNode::SetParent() {
    if (!containerArea) return;
    UserVehicles* registry = UserVehicles::GetSington();
    engine::Transform* slot = containerArea->transform;
    if (isOnPlateBody)
        if (ContainInfo* plate = registry->GetNearestPlateBody(slot)) slot->SetParent(plate->transform, true);
    // This runs after the plate check, so with both flags set a truck body that is found replaces
    // the plate as parent. If no truck is found, the slot stays on the plate.
    if (isOnDoubleTruckBody)
        if (ContainInfo* truck = registry->GetNearestDoubleTruckBody(slot)) {
            slot->SetParent(truck->transform, true);
            if (CargoArea) CargoArea->SetActive(false);
        }
}

void CargoBoxMissionNode::MissionStart() {
    MissionNode::MissionStart();
    if (!containerArea) return;
    containerArea->gameObject->SetActive(true);
    if (view) view->SetActive(true);
    if (!forceParkOK) {
        // The chosen cargo is what ChooseCargoBoxNode stores in the registry, so that step has to
        // run earlier. With no choice the cast gives null and no animation starts.
        if (auto* cargo = dynamic_cast<CargoBox*>(UserVehicles::GetSington()->nowCargoBox.Get())) cargo->StartAnim();
        return;
    }
    CargoBox* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CargoBox* cargo : engine::FindObjectsOfType<CargoBox>()) {
        float distance = (cargo->transform->Position() - containerArea->transform->Position()).Magnitude();
        // The strict comparison keeps the first of equally near boxes: distances 4, 2.5 and 2.5
        // select the second box. With no boxes at all, nearest stays null and the slot is not
        // filled here.
        if (distance < best) {
            best = distance;
            nearest = cargo;
        }
    }
    if (nearest) {
        // This clears isEmpty, which is what lets Update complete the step. The null pivot means
        // the slot has no spreader to wait for, so its own Update will not switch its colliders
        // off after this call.
        containerArea->SetFull(nearest, nullptr);
        if (containerArea->container) {
            nearest->transform->SetParent(containerArea->container->transform, true);
            // Zeroing the local pose after reparenting snaps the cargo onto the container's origin
            // and rotation, whatever world pose it had before.
            nearest->transform->SetLocalPosition({});
            nearest->transform->SetLocalRotation(engine::Quaternion::Identity());
        }
    }
    if (ContainArea) ContainArea->SetActive(false);
}

void CargoBoxMissionNode::Update() {
    if (isActive && containerArea && !containerArea->isEmpty) MissionComplete();
}

void CargoBoxMissionNode::MissionComplete() {
    if (view) view->SetActive(false);
    if (CargoArea) CargoArea->SetActive(false);
    if (ContainArea) ContainArea->SetActive(false);
    MissionNode::MissionComplete();
}
