#pragma once
#include "engine/core/reflection.h"

namespace engine {

// Tyre grip as a fraction of the wheel's load against slip: rises to `extremumValue` at
// `extremumSlip`, falls to `asymptoteValue` at `asymptoteSlip` and stays there; `stiffness` scales
// it all (a wet road is a lower stiffness). Forward slip is the slip speed over the rolling speed
// (at least 1 m/s); sideways slip is the sideways speed over the rolling speed.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    float Evaluate(float slip) const;
    float Peak() const;  // the largest value the curve reaches

    static void Reflect(RecordBuilder<WheelFrictionCurve>& r) {
        r.Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
            .Field("extremumValue", &WheelFrictionCurve::extremumValue)
            .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
            .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
            .Field("stiffness", &WheelFrictionCurve::stiffness);
    }
};

}  // namespace engine
