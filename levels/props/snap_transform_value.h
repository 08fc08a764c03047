#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

// Snaps its object's local transform to a grid (a level tool).
class SnapTransformValue : public engine::Behaviour {
    ENGINE_COMPONENT(SnapTransformValue, engine::Behaviour)
public:
    engine::Vector3 localPositionSnapUnit;
    engine::Vector3 localRotationSnapUnit;
    engine::Vector3 localScaleSnapUnit;

    void SnapValue();
    void SnapLocalPosition();
    void SnapLocalRotaiton();
    void SnapLocalScale();
    // The nearest multiple of the unit, an exact half going towards zero; a unit of 0 or less
    // leaves the value.
    static float snapFloat(float targetValue, float snapFloatUnit);
    static engine::Vector3 Snap(engine::Vector3 value, engine::Vector3 unit);
};
