/*
 * Completes its step one second after the start. ResetCrane is a separate entry, exposed through
 * reflection, that triggers a control change on the nearest crane truck and then schedules the
 * same completion.
 */
#include "levels/crane/fold_crane_node.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "vehicles/machines/crane_truck_machine_ctrl.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(FoldCraneNode)
void FoldCraneNode::Reflect(engine::TypeBuilder<FoldCraneNode>& t) {
    t.Method("ResetCrane", &FoldCraneNode::ResetCrane).Method("FoldOver", &FoldCraneNode::FoldOver);
}

void FoldCraneNode::MissionStart() {
    MissionNode::MissionStart();
    Invoke("MissionComplete", 1);
}

void FoldCraneNode::ResetCrane() {
    if (VehicleMachineCtrl* crane = UserVehicles::GetSington()->GetNearestUserCrane(transform))
        if (auto* truck = dynamic_cast<CraneTruckMachineCtrl*>(crane)) truck->OnChangeControl();
    Invoke("MissionComplete", 1);
}

void FoldCraneNode::FoldOver() { engine::Log::Info("------------------FoldOver"); }
