#pragma once
// The axis one direction turns about to reach another, for the maths sources.
#include "engine/math/vector.h"

namespace engine::detail {

// Unit axis about which unit vector `from` turns towards unit vector `to`. For parallel or
// opposite vectors any axis across `from` would do: take the one nearest world up, so that a
// horizontal direction turned round stays horizontal.
inline Vector3 TurnAxis(Vector3 from, Vector3 to) {
    const Vector3 cross = Vector3::Cross(from, to);
    const float length = cross.Magnitude();
    if (length >= 1e-6f) return cross / length;
    Vector3 across = Vector3::ProjectOnPlane(Vector3::Up(), from);
    if (across.SqrMagnitude() < 1e-6f) across = Vector3::ProjectOnPlane(Vector3::Right(), from);
    return across / across.Magnitude();
}

}  // namespace engine::detail
