#pragma once
#include "engine/math/vector.h"

namespace engine {

// Axis-aligned box in world space, kept as centre and half-size, as physics and cameras use it.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size; never negative
    constexpr Bounds() = default;
    Bounds(Vector3 center_, Vector3 size);

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    bool Contains(Vector3 point) const;  // faces inclusive
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Intersects(const Bounds& other) const;  // touching faces count
};

}  // namespace engine
