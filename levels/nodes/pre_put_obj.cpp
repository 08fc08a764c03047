/*
 * Attaches an object to a carrier as a side effect of initialisation and otherwise lets the
 * mission sequence pass. The attachment runs from a delayed SetParent, while MissionStart
 * completes the step immediately and does not wait for it.
 */
#include "levels/nodes/pre_put_obj.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "vehicles/contain_info.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(PrePutObj)
void PrePutObj::Reflect(engine::TypeBuilder<PrePutObj>& t) {
    t.Field("obj", &PrePutObj::obj);
    ExDataField(t, "isOnTruck", &PrePutObj::isOnTruck);
    t.Field("isOnPlane", &PrePutObj::isOnPlane).Method("SetParent", &PrePutObj::SetParent);
}

void PrePutObj::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOnTruck, "isOnTruck");
}

void PrePutObj::MissionInit() {
    MissionNode::MissionInit();
    if (isOnTruck) Invoke("SetParent", 0.1f);
}

void PrePutObj::SetParent() {
    if (!obj) {
        engine::Log::Warning("PrePutObj " + nodeName + ": no object to place.", gameObject);
        return;
    }
    UserVehicles* registry = UserVehicles::GetSington();
    if (isOnTruck) {
        // The nearest body is measured from the object, not from this node, so where the object
        // was put decides its carrier.
        if (ContainInfo* body = registry->GetNearestDoubleTruckBody(obj->transform))
            obj->transform->SetParent(body->transform);
        else
            engine::Log::Warning("PrePutObj " + nodeName + ": no truck body is registered.", gameObject);
    }
    // Runs second, so a plane found here replaces the truck parent set above; if none is found,
    // that parent stays.
    if (isOnPlane) {
        if (ContainInfo* plane = registry->GetNearestPlane(obj->transform))
            obj->transform->SetParent(plane->transform);
        else
            engine::Log::Warning("PrePutObj " + nodeName + ": no plane is registered.", gameObject);
    }
}

void PrePutObj::MissionStart() {
    MissionNode::MissionStart();
    MissionComplete();
}

void PrePutObj::MissionComplete() {
    MissionNode::MissionComplete();
}
