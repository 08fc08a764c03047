#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/spline/spline_path.h"

// A traffic spawn point on a road: tracks the traffic cars inside it and, when the player's zone
// ("CarMainTrigger") reaches it while it holds none, asks its traffic system for a car; the
// player's park marker passing it is reported as the player's last road point.
class CreatCarTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(CreatCarTrigger, engine::Behaviour)
public:
    // The traffic system (a component that implements TrafficSystemLink).
    engine::Ref<engine::Behaviour> rootSystem;
    engine::Ref<engine::SplineControlPoint> target;
    std::vector<engine::Ref<engine::GameObject>> occupyCars;

    // The first control point of `road` at or beyond `tf`; unchanged when there is none.
    void GetTarget(engine::SplinePath* road, float tf);
    void ClearEmpty();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
