/*
 * Hitches a waiting body to a truck that has parked in the bay. Awake makes the body kinematic so
 * physics leaves it in place; ParkOK moves the truck to it, binds the joint and only then releases
 * it. The hitch ends in CarReset, which turns the body's wheel colliders off and schedules Reset
 * to turn them on again.
 */
#include "vehicles/connect_body_to_truck.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_trailer.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/cameras/override_zeko_camera.h"
#include "vehicles/level_rule_link.h"
#include "vehicles/party_bus.h"

ENGINE_REGISTER(ConnectBodyToTruck)
void ConnectBodyToTruck::Reflect(engine::TypeBuilder<ConnectBodyToTruck>& t) {
    t.Field("body", &ConnectBodyToTruck::body)
        .Method("ParkOK", &ConnectBodyToTruck::ParkOK)
        .Method("CarReset", &ConnectBodyToTruck::CarReset)
        .Method("Reset", &ConnectBodyToTruck::Reset);
}

void ConnectBodyToTruck::Awake() {
    if (!body) return;
    if (auto* rigid = body->GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(true);
}

void ConnectBodyToTruck::ParkOK(engine::GameObject* target) {
    if (!target || !body) {
        engine::Log::Warning("ConnectBodyToTruck " + gameObject->Name() + ": no truck or no body to hitch.");
        return;
    }
    engine::Transform* truck = target->transform->Root();
    engine::Transform* coupling = truck->Find("Connect");
    if (!coupling) {
        engine::Log::Warning("ConnectBodyToTruck: " + truck->gameObject->Name() + " has no \"Connect\" point; nothing hitched.");
        return;
    }
    // Only the truck's position changes, so this offset stays valid after the move. With the truck
    // at (0,0,0), Connect at (0,1,-3) and the body at (10,0,5), the truck goes to (10,-1,8) and
    // Connect lands on the body.
    engine::Vector3 offset = coupling->Position() - truck->Position();
    truck->SetPosition(body->transform->Position() - offset);

    auto* truckBody = truck->gameObject->GetComponent<engine::Rigidbody>();
    if (auto* joint = body->GetComponent<engine::CharacterJoint>()) joint->connectedBody = truckBody;
    if (auto* party = truck->gameObject->GetComponent<PartyBus>()) party->nowConnetBody = body;
    if (auto* rigid = body->GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(false);
    if (auto* coupler = body->GetComponent<engine::CarPhysicsTrailer>()) coupler->SearchCoupling();
    if (LevelRuleLink* rule = LevelRuleLink::Current(); rule && rule->RuleFollowCamera())
        if (auto* preset = body->GetComponent<OverrideZekoCamera>()) preset->OverrideTargetData(rule->RuleFollowCamera());
    CarReset();
}

void ConnectBodyToTruck::CarReset() {
    if (!body) return;
    if (auto* rigid = body->GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(false);
    for (auto* wheel : body->GetComponentsInChildren<engine::WheelCollider>(true)) wheel->SetEnabled(false);
    // Reset is named by string here, so renaming the method means changing this text and its
    // registration too.
    Invoke("Reset", 0.1f);
}

void ConnectBodyToTruck::Reset() {
    // The body is checked again because it may have gone during the 0.1 second delay.
    if (!body) return;
    for (auto* wheel : body->GetComponentsInChildren<engine::WheelCollider>(true)) wheel->SetEnabled(true);
}
