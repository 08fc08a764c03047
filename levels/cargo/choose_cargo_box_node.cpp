/*
 * Hides its view at init and, once started, replaces the registry's current cargo box with the one
 * nearest to this node. Completion follows through a delayed call half a second later, so the
 * choice is already stored when the step ends.
 */
#include "levels/cargo/choose_cargo_box_node.h"

#include "engine/core/reflection.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(ChooseCargoBoxNode)
void ChooseCargoBoxNode::Reflect(engine::TypeBuilder<ChooseCargoBoxNode>& t) { t.Field("view", &ChooseCargoBoxNode::view); }

void ChooseCargoBoxNode::MissionInit() {
    MissionNode::MissionInit();
    if (view) view->SetActive(false);
}

void ChooseCargoBoxNode::MissionStart() {
    MissionNode::MissionStart();
    UserVehicles* registry = UserVehicles::GetSington();
    registry->nowCargoBox = registry->getNearestCargoBox(transform);
    Invoke("MissionComplete", 0.5f);
}
