/*
 * Copies a marker's position to a rigidbody's centre of mass. Awake fills in the missing
 * references, and each Update compares and writes, so moving the marker during play moves the
 * centre too.
 */
#include "vehicles/set_center_of_mass.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(SetCenterOfMass)
void SetCenterOfMass::Reflect(engine::TypeBuilder<SetCenterOfMass>& t) {
    t.Field("rigid", &SetCenterOfMass::rigid)
        .Field("COM", &SetCenterOfMass::COM)
        .Method("GetItems", &SetCenterOfMass::GetItems)
        .Method("CheckRigidodyCenter", &SetCenterOfMass::CheckRigidodyCenter);
}

void SetCenterOfMass::Awake() { GetItems(); }

void SetCenterOfMass::GetItems() {
    // References already set are kept; only empty ones are searched for.
    if (!rigid) rigid = gameObject->GetComponent<engine::Rigidbody>();
    if (!COM) COM = transform->Find("COM");
}

void SetCenterOfMass::Update() { CheckRigidodyCenter(); }

void SetCenterOfMass::CheckRigidodyCenter() { CheckRigidodyCenterOfMass(rigid.Get(), COM.Get()); }

void SetCenterOfMass::CheckRigidodyCenterOfMass(engine::Rigidbody* rigid, engine::Transform* com) {
    if (!rigid || !com) return;
    // The centre is held in the body's local space, so the marker's world position is converted
    // before comparing.
    engine::Vector3 local = rigid->transform->InverseTransformPoint(com->Position());
    if (local != rigid->CenterOfMass()) rigid->SetCenterOfMass(local);
}
