#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class CarPhysicsController;

// A trailer of the car-physics package, on the trailer's body beside its joint. Its coupling
// search finds the car whose body is nearest to the joint's anchor (within `couplingDistance`),
// joins the joint to that body when it is free, and couples: the car's brakes then brake the
// trailer's wheels, which never drive. When its joint no longer holds that car's body it uncouples
// by itself. Uncoupled, its wheels hold `parkingBrakeTorque`.
class CarPhysicsTrailer : public Behaviour {
    ENGINE_COMPONENT(CarPhysicsTrailer, Behaviour)
public:
    float couplingDistance = 2;
    float parkingBrakeTorque = 2000;

    // The coupled car; none while uncoupled.
    CarPhysicsController* Truck() const { return truck_.Get(); }
    // True when a car was found and coupled (a car already coupled stays so).
    bool SearchCoupling();
    void Decouple();
    // The coupled car's step hands its brakes to the trailer's wheels.
    void FollowTruck(const CarPhysicsController& truck);

    void FixedUpdate() override;
    void OnDisable() override;

private:
    // The wheels on its own body: no drive, and this brake.
    void BrakeOwnWheels(float torque) const;

    Ref<CarPhysicsController> truck_;
};

}  // namespace engine
