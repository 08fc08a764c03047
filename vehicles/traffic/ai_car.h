#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/traffic/road_point.h"

// A simple car that follows a chain of road points at 10 per second, turning toward the next
// point at up to 100 degrees per second and pressed onto the road.
class AICar : public engine::Behaviour {
    ENGINE_COMPONENT(AICar, engine::Behaviour)
public:
    engine::Ref<RoadPoint> point;
    engine::Vector3 oldRotation;
    engine::Vector3 saveangle;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> body_;
};
