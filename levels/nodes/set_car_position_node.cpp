/*
 * Moves the current user vehicle to this node's transform through a chain of delayed calls, where
 * each step schedules the next by name. The strings given to Invoke are the method names listed in
 * Reflect, so the two must be kept in step. The mission step completes as soon as the vehicle has
 * been moved, while CarSetPoint and Reset are still to come.
 */
#include "levels/nodes/set_car_position_node.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(SetCarPositionNode)
void SetCarPositionNode::Reflect(engine::TypeBuilder<SetCarPositionNode>& t) {
    t.Field("view", &SetCarPositionNode::view)
        .Method("SetCarPosition", &SetCarPositionNode::SetCarPosition)
        .Method("CarSetPoint", &SetCarPositionNode::CarSetPoint)
        .Method("Reset", &SetCarPositionNode::Reset);
}

void SetCarPositionNode::Start() {
    MissionInit();
    MissionStart();
}

void SetCarPositionNode::MissionInit() {
    if (view) view->SetActive(false);
    MissionNode::MissionInit();
}

void SetCarPositionNode::MissionStart() {
    MissionNode::MissionStart();
    Invoke("SetCarPosition", 0.1f);
}

void SetCarPositionNode::SetWheelsEnabled(bool enabled) {
    if (VehicleMachineCtrl* vehicle = UserVehicles::ExistingUserVehicle())
        for (auto* wheel : vehicle->GetComponentsInChildren<engine::WheelCollider>(true)) wheel->SetEnabled(enabled);
}

// Searches the scene only when no car is registered yet. If there is still no vehicle, the step
// completes anyway so that the mission does not stall here.
void SetCarPositionNode::SetCarPosition() {
    UserVehicles* registry = UserVehicles::GetSington();
    if (!registry->nowUserCar) registry->SearchVehicle();
    VehicleMachineCtrl* vehicle = registry->nowUserVehicleMachineCtrl();
    if (!vehicle) {
        engine::Log::Warning("SetCarPositionNode " + nodeName + ": no vehicle in the scene to place.", gameObject);
        MissionComplete();
        return;
    }
    engine::Rigidbody* body = vehicle->rigidbody.Get();
    // Kinematic before the move, so that forces and contacts do not push the body while it is
    // being placed.
    if (body) body->SetIsKinematic(true);
    vehicle->transform->SetPosition(transform->Position());
    vehicle->transform->SetEulerAngles(transform->EulerAngles());
    Invoke("CarSetPoint", 0.1f);
    if (body) {
        body->SetAngularVelocity({});
        body->SetVelocity({});
    }
    MissionComplete();
}

void SetCarPositionNode::CarSetPoint() {
    VehicleMachineCtrl* vehicle = UserVehicles::ExistingUserVehicle();
    // The vehicle is looked up afresh because it may have gone since the last step. Leaving here
    // also skips Reset, which is not needed as the wheels are still untouched.
    if (!vehicle) return;
    if (vehicle->rigidbody) vehicle->rigidbody->SetIsKinematic(false);
    SetWheelsEnabled(false);
    Invoke("Reset", 0.1f);
}

void SetCarPositionNode::Reset() { SetWheelsEnabled(true); }
