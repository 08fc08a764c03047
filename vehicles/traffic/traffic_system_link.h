#pragma once
#include "engine/math/vector.h"

class CreatCarTrigger;

// What a traffic spawn point asks of the level's traffic system (in levels, which builds on
// vehicles): the system implements it, and a spawn point reaches it through its `rootSystem`.
class TrafficSystemLink {
public:
    virtual ~TrafficSystemLink() = default;
    // A spawn request from a point that the player's zone reached and that holds no car.
    virtual void CreatCar(CreatCarTrigger* creatPoint) = 0;
    // The player's park marker passed this spawn point.
    virtual void FreashPoint(engine::Vector3 targetPosition, engine::Vector3 targetAngle) = 0;
};
