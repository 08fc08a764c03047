#pragma once
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

// One wheel as the car controller drives it: steered, powered by the engine, braked by the brake
// (throttle axis backwards) and by the hand brake ("Jump").
struct CarPhysicsWheel {
    Ref<WheelCollider> wheelCollider;
    bool steer = false;
    bool power = false;
    bool brake = true;
    bool handbrake = false;

    static void Reflect(RecordBuilder<CarPhysicsWheel>& r) {
        r.Field("wheelCollider", &CarPhysicsWheel::wheelCollider)
            .Field("steer", &CarPhysicsWheel::steer)
            .Field("power", &CarPhysicsWheel::power)
            .Field("brake", &CarPhysicsWheel::brake)
            .Field("handbrake", &CarPhysicsWheel::handbrake);
    }
};

}  // namespace engine
