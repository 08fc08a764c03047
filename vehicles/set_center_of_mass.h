#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

// Keeps a body's centre of mass on a marker child named "COM", so authors place it by hand.
class SetCenterOfMass : public engine::Behaviour {
    ENGINE_COMPONENT(SetCenterOfMass, engine::Behaviour)
public:
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Transform> COM;

    void GetItems();
    void CheckRigidodyCenter();
    static void CheckRigidodyCenterOfMass(engine::Rigidbody* rigid, engine::Transform* com);

    void Awake() override;
    void Update() override;
};
