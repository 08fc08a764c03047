#pragma once
// A loaded tractor and semi-trailer joined by a character joint at the fifth wheel, for the
// trailer and truck tests.
#include "engine/physics/character_joint.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/physics/vehicle/car_physics_trailer.h"
#include "tests/engine/physics/vehicle_builder.h"

namespace testing_support {

struct TruckRig {
    Vehicle truck;
    Vehicle trailer;
    engine::CarPhysicsController* controller = nullptr;
    engine::CarPhysicsTrailer* coupling = nullptr;
    engine::CharacterJoint* hitch = nullptr;
};

// A 7 t tractor (centre of mass 1.45 m up) pulling a loaded 14 t trailer (centre 1.65 m up) on
// 2.1 m wide axles; `connect` joins the hitch to the tractor at once.
inline TruckRig BuildTruckRig(engine::Vector3 at, bool connect) {
    using namespace engine;
    TruckRig rig;
    VehicleSpec truck;
    truck.name = "Truck";
    truck.mass = 7000;
    truck.bodySize = {2.2f, 0.4f, 6.5f};  // the chassis; the cab is added below
    truck.bodyY = 0;
    truck.axles = {2.2f, -1.6f, -2.9f};
    truck.track = 2.1f;
    truck.wheelY = -0.2f;
    truck.wheelRadius = 0.5f;
    truck.wheelMass = 60;
    truck.suspension = 0.3f;
    truck.spring = 300000;
    truck.damper = 15000;
    truck.hasCenterOfMass = true;
    truck.centerOfMass = {0, 0.6f, -0.5f};
    float height = RestingHeight(truck);
    truck.position = at + Vector3{0, height, 0};
    rig.truck = BuildVehicle(truck);
    GameObject* cab = GameObject::Create("TruckCab");
    cab->transform->SetParent(rig.truck.root->transform, false);
    cab->transform->SetLocalPosition({0, 1.2f, 2.0f});
    cab->AddComponent<BoxCollider>()->size = {2.4f, 2.4f, 2.5f};

    VehicleSpec trailer = truck;
    trailer.name = "Trailer";
    trailer.mass = 14000;
    trailer.bodySize = {2.5f, 2.4f, 10};
    trailer.bodyY = 1.5f;  // the deck clears the tractor's chassis
    trailer.axles = {-2.8f, -4.1f};
    trailer.centerOfMass = {0, 0.8f, -1.0f};
    trailer.position = at + Vector3{0, height, -6.7f};
    rig.trailer = BuildVehicle(trailer);

    rig.controller = rig.truck.root->AddComponent<CarPhysicsController>();
    rig.controller->engineTorque = 1800;
    rig.controller->gearRatios = {6.5f, 4.5f, 3.0f, 2.0f, 1.4f, 1.0f};
    rig.controller->finalDriveRatio = 4.0f;
    rig.controller->maxEngineRPM = 2600;
    rig.controller->minEngineRPM = 600;
    rig.controller->gearShiftUpRPM = 2200;
    rig.controller->gearShiftDownRPM = 1100;
    rig.controller->brakeTorque = 12000;
    rig.controller->handbrakeTorque = 20000;
    rig.controller->maxSpeed = 90;

    // The kingpin, above the tractor's rear axles.
    rig.hitch = rig.trailer.root->AddComponent<CharacterJoint>();
    rig.hitch->anchor = {0, 0.6f, 4.5f};
    rig.hitch->axis = {0, 1, 0};
    rig.hitch->swingAxis = {1, 0, 0};
    rig.hitch->lowTwistLimit = {-80};
    rig.hitch->highTwistLimit = {80};
    rig.hitch->swing1Limit = {12};
    rig.hitch->swing2Limit = {6};
    if (connect) rig.hitch->connectedBody = rig.truck.body;
    rig.coupling = rig.trailer.root->AddComponent<CarPhysicsTrailer>();
    return rig;
}

}  // namespace testing_support
