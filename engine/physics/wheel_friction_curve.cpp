/*
 * Computes tyre grip piecewise: a parabola up to the extremum, a smooth blend down to the
 * asymptote, then a constant.
 */
#include "engine/physics/wheel_friction_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    if (extremumSlip > 0 && s < extremumSlip) {
        float t = s / extremumSlip;
        value = extremumValue * t * (2 - t);  // steepest at no slip, flat at the extremum
    } else if (asymptoteSlip > extremumSlip && s < asymptoteSlip) {
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        // Level at both ends. With the default curve, slip 0.6 gives t = 0.5 and a value of 0.75.
        value = extremumValue + (asymptoteValue - extremumValue) * t * t * (3 - 2 * t);
    } else {
        value = asymptoteValue;
    }
    return std::max(0.0f, value * stiffness);
}

float WheelFrictionCurve::Peak() const {
    return std::max(0.0f, std::max(extremumValue, asymptoteValue) * stiffness);
}

}  // namespace engine
