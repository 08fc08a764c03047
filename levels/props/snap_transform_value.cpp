/*
 * Rounds local position, rotation and scale, each axis by its own unit. The three Snap methods
 * read the transform, pass it through the same per-axis rounding and write it back, so each can
 * also be used alone.
 */
#include "levels/props/snap_transform_value.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(SnapTransformValue)
void SnapTransformValue::Reflect(engine::TypeBuilder<SnapTransformValue>& t) {
    t.Field("localPositionSnapUnit", &SnapTransformValue::localPositionSnapUnit)
        .Field("localRotationSnapUnit", &SnapTransformValue::localRotationSnapUnit)
        .Field("localScaleSnapUnit", &SnapTransformValue::localScaleSnapUnit)
        .Method("SnapValue", &SnapTransformValue::SnapValue);
}

float SnapTransformValue::snapFloat(float targetValue, float snapFloatUnit) {
    if (snapFloatUnit <= 0) return targetValue;
    // Truncation goes towards zero, so the remainder has the value's sign, and the two tests below
    // handle the positive and the negative case. With a unit of 0.5, 1.3 truncates to 1.0, leaves
    // 0.3, more than 0.25, and becomes 1.5; -1.3 becomes -1.5 in the same way.
    float a = std::trunc(targetValue / snapFloatUnit) * snapFloatUnit;
    if (targetValue - a > snapFloatUnit * 0.5f) a += snapFloatUnit;
    return targetValue - a < -snapFloatUnit * 0.5f ? a - snapFloatUnit : a;
}

engine::Vector3 SnapTransformValue::Snap(engine::Vector3 value, engine::Vector3 unit) {
    return {snapFloat(value.x, unit.x), snapFloat(value.y, unit.y), snapFloat(value.z, unit.z)};
}

void SnapTransformValue::SnapValue() {
    SnapLocalPosition();
    SnapLocalRotaiton();
    SnapLocalScale();
}

void SnapTransformValue::SnapLocalPosition() {
    transform->SetLocalPosition(Snap(transform->LocalPosition(), localPositionSnapUnit));
}

void SnapTransformValue::SnapLocalRotaiton() {
    transform->SetLocalEulerAngles(Snap(transform->LocalEulerAngles(), localRotationSnapUnit));
}

void SnapTransformValue::SnapLocalScale() {
    transform->SetLocalScale(Snap(transform->LocalScale(), localScaleSnapUnit));
}
