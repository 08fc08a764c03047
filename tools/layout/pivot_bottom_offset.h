#pragma once
#include "engine/core/behaviour.h"

// Measures the lowest vertex of its object's mesh and moves the object through a TransformAdjust
// beside it (added when missing), for example to stand the mesh on the ground.
class PivotBottomOffset : public engine::Behaviour {
    ENGINE_COMPONENT(PivotBottomOffset, engine::Behaviour)
public:
    float lowest = 0;
    float offset = 0;

    // False (and logged, nothing changed) when the object has no mesh with vertices.
    bool CaculateOffset();
    void MoveTargetOffset(float amount);
    void MoveOffset() { MoveTargetOffset(offset); }
    void MoveLower() { MoveTargetOffset(lowest); }
    // Brings the lowest vertex to height 0 (for an unrotated, unscaled mesh).
    void SetGroudPosition();
};
