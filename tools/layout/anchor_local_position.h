#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

// Moves its object to a new local position while the direct children stay where they are in the world.
class AnchorLocalPosition : public engine::Behaviour {
    ENGINE_COMPONENT(AnchorLocalPosition, engine::Behaviour)
public:
    engine::Vector3 anchorValue{1, 1, 1};
    engine::Vector3 targetPosition;

    // What the editor does when the component is added: the target is where the object is now.
    void Reset();
    void SetToAnchorPositionWithoutChangeChildren();
    void SetToTargetPositionWithoutChangeChildren();
};
