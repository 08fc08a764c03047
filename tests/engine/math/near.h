/*
 * Near and SameRotation return a gtest AssertionResult, so a failed EXPECT_TRUE prints both values
 * and the tolerance or angle. They print through the stream operators above them, which sit in
 * namespace engine so that argument-dependent lookup finds them from gtest's own templates.
 */
#pragma once
// Tolerant comparisons for the maths tests that say what differed when they fail.
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace engine

namespace mathtest {

inline testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                     float tolerance = 1e-4f) {
    // The length of the difference is compared, not each component. A NaN makes the comparison
    // false and so counts as a failure.
    if ((actual - expected).Magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation: q and -q both count.
inline testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                             float toleranceDegrees = 0.05f) {
    // Both sides are normalised first, so a result that is not of unit length can still pass;
    // callers check length separately.
    const float angle = engine::Quaternion::Angle(actual.Normalized(), expected.Normalized());
    if (angle <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace mathtest
