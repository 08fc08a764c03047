#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class SplinePath;

// The kinds of curve the spline package knows; a path is drawn as uniform Catmull-Rom.
enum class SplineInterpolation { CatmullRom = 0 };

// One control point of a spline: a direct child object of the path, in sibling order. Its
// relative position (TF) is its distance along the curve over the curve's length, 0 at the first
// point and 1 at the last (of an open spline).
class SplineControlPoint : public Behaviour {
    ENGINE_COMPONENT(SplineControlPoint, Behaviour)
public:
    // The path this point belongs to (its parent's), or none.
    SplinePath* Spline() const;
    // Position in the path's point list; -1 when it belongs to none.
    int ControlPointIndex() const;
    float RelativePosition() const;
    float DistanceOnSpline() const;
    Vector3 Position() const;
    // The neighbours along the path; none past the ends of an open spline.
    SplineControlPoint* NextControlPoint() const;
    SplineControlPoint* PreviousControlPoint() const;
    bool IsFirstControlPoint() const;
    bool IsLastControlPoint() const;
};

// A smooth road through its control points (uniform Catmull-Rom, ends extended by mirroring, or
// wrapped when `closed`). Relative positions run by arc length, measured on a table of samples per
// span that a refresh rebuilds; queries rebuild it themselves once points were added, removed or
// destroyed. Points that only moved are taken in by Refresh (at the next query) or
// RefreshImmediately. Positions and tangents come in the path's local space; LocalToWorld converts.
class SplinePath : public Behaviour {
    ENGINE_COMPONENT(SplinePath, Behaviour)
public:
    bool closed = false;

    const std::vector<Ref<SplineControlPoint>>& ControlPoints();
    int ControlPointCount();
    SplineControlPoint* FirstVisibleControlPoint();
    SplineControlPoint* LastVisibleControlPoint();
    SplineControlPoint* ControlPointAt(int index);
    int IndexOf(const SplineControlPoint* point);

    void Refresh() { dirty_ = true; }
    void RefreshImmediately();

    float Length();
    // A distance along the curve as a relative position, clamped to [0, 1].
    float DistanceToTF(float distance);
    float TFToDistance(float tf);
    float RelativePositionOf(int index);
    float DistanceOf(int index);
    // The point and the unit tangent at a relative position (clamped), in local space.
    Vector3 GetPosition(float tf);
    Vector3 GetTangent(float tf);
    Vector3 LocalToWorld(Vector3 local) const;
    Vector3 GetWorldPosition(float tf) { return LocalToWorld(GetPosition(tf)); }
    Vector3 GetWorldTangent(float tf);

    // New points: appended at a world position, or put on the curve halfway to the neighbour
    // (beyond an end: one gap further along the end's direction).
    SplineControlPoint* AddControlPoint(Vector3 worldPosition);
    SplineControlPoint* InsertBefore(SplineControlPoint* point);
    SplineControlPoint* InsertAfter(SplineControlPoint* point);
    // Removes the point's object at once.
    void DeleteControlPoint(SplineControlPoint* point);

private:
    static constexpr int kSamplesPerSpan = 16;

    void EnsureBuilt();
    bool PointsChanged() const;
    void CollectPoints();
    void BuildTable();
    int SpanCount() const;
    Vector3 LocalPoint(int index) const;
    // The curve of span `span` at u in [0, 1], and its derivative.
    Vector3 Evaluate(int span, float u) const;
    Vector3 Derivative(int span, float u) const;
    void Locate(float distance, int& span, float& u);
    SplineControlPoint* MakePoint(Vector3 worldPosition, int siblingIndex);

    std::vector<Ref<SplineControlPoint>> points_;
    std::vector<Vector3> local_;
    // Cumulative length at each sample, kSamplesPerSpan + 1 per span (shared ends repeated).
    std::vector<float> sampleDistance_;
    std::vector<float> pointDistance_;
    float length_ = 0;
    bool dirty_ = true;
    int childCount_ = -1;
};

}  // namespace engine
