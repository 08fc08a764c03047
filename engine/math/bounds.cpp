/*
 * Builds, grows and tests axis-aligned boxes. Both Encapsulate overloads go through SetMinMax,
 * which restores centre and half-size from two corners, while the tests turn them back into
 * corners through Min and Max.
 */
#include "engine/math/bounds.h"

#include "engine/math/mathf.h"

namespace engine {

namespace {

// A negative size would turn every test inside out; treat it as its mirror image.
Vector3 AbsoluteHalf(Vector3 size) {
    return {Mathf::Abs(size.x) * 0.5f, Mathf::Abs(size.y) * 0.5f, Mathf::Abs(size.z) * 0.5f};
}

}  // namespace

Bounds::Bounds(Vector3 center_, Vector3 size) : center(center_), extents(AbsoluteHalf(size)) {}

// Sorts the corners per axis, so swapped arguments still give non-negative extents: x from 4 to 0
// becomes centre 2, extent 2.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    const Vector3 low = Vector3::Min(min, max);
    const Vector3 high = Vector3::Max(min, max);
    extents = (high - low) * 0.5f;
    // Needs the new extents, so it must follow the line above.
    center = low + extents;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

void Bounds::Encapsulate(Vector3 point) {
    // Both corners are computed from the old box before SetMinMax overwrites it.
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    const Vector3 otherLow = other.Min();
    const Vector3 otherHigh = other.Max();
    // Boxes overlap only if their ranges meet on all three axes; x ranges 0..2 and 2..3 meet at 2.
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

}  // namespace engine
