#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

enum class TransformAdjustSpace : int { World = 0, Self = 1, Local = 2 };
enum class TransformProperties : int { Position = 0, Rotaition = 1, Scale = 2 };
enum class TransformAdjustCalculation : int { Addition = 0, multiply = 1 };

// Adds to or multiplies its object's position, rotation or scale in world, own or local space.
class TransformAdjust : public engine::Behaviour {
    ENGINE_COMPONENT(TransformAdjust, engine::Behaviour)
public:
    TransformAdjustSpace targetSpace = TransformAdjustSpace::Self;
    TransformProperties targetProperties = TransformProperties::Position;
    TransformAdjustCalculation targetCaculation = TransformAdjustCalculation::Addition;
    engine::Vector3 adjustValue;

    // The chosen property in the chosen space (rotations as Euler degrees; scale always local).
    engine::Vector3 CurrentValue() const;
    void SetCurrentValue(engine::Vector3 value);
    void Adjust();
};
