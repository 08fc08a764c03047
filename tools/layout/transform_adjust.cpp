#include "tools/layout/transform_adjust.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"


ENGINE_REGISTER(TransformAdjust)
void TransformAdjust::Reflect(engine::TypeBuilder<TransformAdjust>& t) {
    t.Field("targetSpace", &TransformAdjust::targetSpace)
        .Field("targetProperties", &TransformAdjust::targetProperties)
        .Field("targetCaculation", &TransformAdjust::targetCaculation)
        .Field("adjustValue", &TransformAdjust::adjustValue)
        .Method("Adjust", &TransformAdjust::Adjust);
}

engine::Vector3 TransformAdjust::CurrentValue() const {
    const bool world = targetSpace == TransformAdjustSpace::World;
    switch (targetProperties) {
        case TransformProperties::Position: return world ? transform->Position() : transform->LocalPosition();
        case TransformProperties::Rotaition: return world ? transform->EulerAngles() : transform->LocalEulerAngles();
        case TransformProperties::Scale: return transform->LocalScale();
    }
    return {};
}

void TransformAdjust::SetCurrentValue(engine::Vector3 value) {
    const bool world = targetSpace == TransformAdjustSpace::World;
    switch (targetProperties) {
        case TransformProperties::Position:
            world ? transform->SetPosition(value) : transform->SetLocalPosition(value);
            break;
        case TransformProperties::Rotaition:
            world ? transform->SetEulerAngles(value) : transform->SetLocalEulerAngles(value);
            break;
        case TransformProperties::Scale: transform->SetLocalScale(value); break;
    }
}

void TransformAdjust::Adjust() {
    if (targetCaculation == TransformAdjustCalculation::multiply) {
        SetCurrentValue(engine::Vector3::Scale(adjustValue, CurrentValue()));
        return;
    }
    if (targetCaculation != TransformAdjustCalculation::Addition) return;
    const bool axes = targetSpace != TransformAdjustSpace::Local;
    const engine::Space space = targetSpace == TransformAdjustSpace::World ? engine::Space::World : engine::Space::Self;
    if (axes && targetProperties == TransformProperties::Position) transform->Translate(adjustValue, space);
    else if (axes && targetProperties == TransformProperties::Rotaition) transform->Rotate(adjustValue, space);
    else SetCurrentValue(CurrentValue() + adjustValue);
}
