/*
 * Turns the child objects of a path into a smooth curve that is sampled by arc length. A rebuild
 * collects the points, caches their local positions and then walks the curve to fill the length
 * tables, in that order, because each step reads what the one before it left. Public queries bring
 * this cache up to date first; Locate then turns a distance into a span and a fraction, from which
 * Evaluate or Derivative computes the result. Control points store no index: they find the path on
 * their parent and ask it.
 */
#include "engine/spline/spline_path.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

ENGINE_REGISTER(SplineControlPoint)
void SplineControlPoint::Reflect(TypeBuilder<SplineControlPoint>&) {}

ENGINE_REGISTER(SplinePath)
void SplinePath::Reflect(TypeBuilder<SplinePath>& t) {
    t.Field("closed", &SplinePath::closed)
        .Method("Refresh", &SplinePath::Refresh)
        .Method("RefreshImmediately", &SplinePath::RefreshImmediately);
}

// ---- Control point ----

SplinePath* SplineControlPoint::Spline() const {
    Transform* parent = transform->Parent();
    return parent ? parent->gameObject->GetComponent<SplinePath>() : nullptr;
}

int SplineControlPoint::ControlPointIndex() const {
    SplinePath* path = Spline();
    return path ? path->IndexOf(this) : -1;
}

float SplineControlPoint::RelativePosition() const {
    SplinePath* path = Spline();
    return path ? path->RelativePositionOf(path->IndexOf(this)) : 0;
}

float SplineControlPoint::DistanceOnSpline() const {
    SplinePath* path = Spline();
    return path ? path->DistanceOf(path->IndexOf(this)) : 0;
}

Vector3 SplineControlPoint::Position() const { return transform->Position(); }

SplineControlPoint* SplineControlPoint::NextControlPoint() const {
    SplinePath* path = Spline();
    if (!path) return nullptr;
    int index = path->IndexOf(this);
    int count = path->ControlPointCount();
    if (index < 0) return nullptr;
    if (index + 1 < count) return path->ControlPointAt(index + 1);
    // The count check keeps a lone point on a closed path from becoming its own neighbour.
    return path->closed && count > 1 ? path->ControlPointAt(0) : nullptr;
}

SplineControlPoint* SplineControlPoint::PreviousControlPoint() const {
    SplinePath* path = Spline();
    if (!path) return nullptr;
    int index = path->IndexOf(this);
    int count = path->ControlPointCount();
    if (index < 0) return nullptr;
    if (index > 0) return path->ControlPointAt(index - 1);
    return path->closed && count > 1 ? path->ControlPointAt(count - 1) : nullptr;
}

bool SplineControlPoint::IsFirstControlPoint() const { return ControlPointIndex() == 0; }

bool SplineControlPoint::IsLastControlPoint() const {
    SplinePath* path = Spline();
    return path && path->IndexOf(this) == path->ControlPointCount() - 1;
}

// ---- Path: points ----

bool SplinePath::PointsChanged() const {
    // Children without a control point are counted too, matching what CollectPoints stores. A
    // change of sibling order alone passes both checks, so it is taken in only after Refresh.
    if (transform->ChildCount() != childCount_) return true;
    for (const auto& point : points_)
        if (!point || point->transform->Parent() != transform) return true;
    return false;
}

void SplinePath::CollectPoints() {
    points_.clear();
    for (Transform* child : transform->Children())
        if (auto* point = child->gameObject->GetComponent<SplineControlPoint>()) points_.emplace_back(point);
    childCount_ = transform->ChildCount();
}

void SplinePath::EnsureBuilt() {
    if (dirty_ || PointsChanged()) RefreshImmediately();
}

void SplinePath::RefreshImmediately() {
    CollectPoints();
    local_.clear();
    // local_ runs parallel to points_, so one index serves both. Lengths are later measured
    // between these local positions, so the path's own scale is not part of them.
    for (const auto& point : points_) local_.push_back(transform->InverseTransformPoint(point->transform->Position()));
    BuildTable();
    dirty_ = false;
}

// The reference is to the live list. A later query may refill it, so do not hold it or iterate
// over it while points are added or deleted.
const std::vector<Ref<SplineControlPoint>>& SplinePath::ControlPoints() {
    EnsureBuilt();
    return points_;
}

int SplinePath::ControlPointCount() { return static_cast<int>(ControlPoints().size()); }

SplineControlPoint* SplinePath::ControlPointAt(int index) {
    const auto& points = ControlPoints();
    // The range check also serves LastVisibleControlPoint, which asks for index -1 when the path
    // is empty.
    if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<size_t>(index)].Get();
}

SplineControlPoint* SplinePath::FirstVisibleControlPoint() { return ControlPointAt(0); }

SplineControlPoint* SplinePath::LastVisibleControlPoint() { return ControlPointAt(ControlPointCount() - 1); }

int SplinePath::IndexOf(const SplineControlPoint* point) {
    const auto& points = ControlPoints();
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].Get() == point) return static_cast<int>(i);
    return -1;
}

// ---- Path: curve ----

int SplinePath::SpanCount() const {
    int count = static_cast<int>(local_.size());
    if (count < 2) return 0;
    // A closed path has one more span, from the last point back to the first: 4 points give 4
    // spans closed and 3 open.
    return closed ? count : count - 1;
}

Vector3 SplinePath::LocalPoint(int index) const {
    int count = static_cast<int>(local_.size());
    // Adding count before the second remainder is needed because % keeps the sign in C++: with 4
    // points, index -1 gives -1, then 3, the last point.
    if (closed) return local_[static_cast<size_t>(((index % count) + count) % count)];
    // Past the ends the curve continues by mirroring the neighbour, which keeps the end straight.
    if (index < 0) return local_[0] * 2 - local_[1];
    // Mirroring reads two points, so an open path must have at least two before this is called.
    if (index >= count) return local_[static_cast<size_t>(count - 1)] * 2 - local_[static_cast<size_t>(count - 2)];
    return local_[static_cast<size_t>(index)];
}

// The curve runs from p1 at u = 0 to p2 at u = 1, while p0 and p3 only bend it. With values 0, 0,
// 4, 0 the middle (u = 0.5) is 2.25, not the 2 of a straight line.
Vector3 SplinePath::Evaluate(int span, float u) const {
    Vector3 p0 = LocalPoint(span - 1), p1 = LocalPoint(span), p2 = LocalPoint(span + 1), p3 = LocalPoint(span + 2);
    float u2 = u * u, u3 = u2 * u;
    return ((p1 * 2) + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vector3 SplinePath::Derivative(int span, float u) const {
    Vector3 p0 = LocalPoint(span - 1), p1 = LocalPoint(span), p2 = LocalPoint(span + 1), p3 = LocalPoint(span + 2);
    // This is Evaluate differentiated term by term by u, so the two formulas must change together.
    return ((p2 - p0) + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (2 * u) + (p1 * 3 - p0 - p2 * 3 + p3) * (3 * u * u)) * 0.5f;
}

// Sums straight chords between samples. Each span writes 17 entries, so span s starts at s * 17;
// with two spans, entries 16 and 17 hold the same distance, the end of one and the start of the
// next.
void SplinePath::BuildTable() {
    sampleDistance_.clear();
    pointDistance_.assign(local_.size(), 0);
    length_ = 0;
    int spans = SpanCount();
    for (int span = 0; span < spans; ++span) {
        if (static_cast<size_t>(span) < pointDistance_.size()) pointDistance_[static_cast<size_t>(span)] = length_;
        Vector3 previous = Evaluate(span, 0);
        sampleDistance_.push_back(length_);
        for (int i = 1; i <= kSamplesPerSpan; ++i) {
            Vector3 next = Evaluate(span, static_cast<float>(i) / kSamplesPerSpan);
            length_ += Vector3::Distance(previous, next);
            sampleDistance_.push_back(length_);
            previous = next;
        }
    }
    // The last point of an open path starts no span, so the loop leaves it at 0. On a closed path
    // it does start one, and length_ also includes the way back to the first point.
    if (!closed && local_.size() >= 2) pointDistance_.back() = length_;
}

void SplinePath::Locate(float distance, int& span, float& u) {
    span = 0;
    u = 0;
    int spans = SpanCount();
    if (spans == 0) return;
    distance = Mathf::Clamp(distance, 0.0f, length_);
    const int perSpan = kSamplesPerSpan + 1;
    // Stops at the first span whose successor starts beyond the distance. If none does, span is
    // left at the last one, which takes the end of the curve.
    for (span = 0; span < spans - 1; ++span)
        if (distance < sampleDistance_[static_cast<size_t>((span + 1) * perSpan)]) break;
    const float* samples = &sampleDistance_[static_cast<size_t>(span * perSpan)];
    // Finds the sample pair around the distance and interpolates between them. If samples[3] is 6
    // and samples[4] is 8, distance 7 gives i = 3, within = 0.5 and u = 3.5 / 16. Stopping i at 15
    // keeps samples[i + 1] inside the span.
    int i = 0;
    while (i < kSamplesPerSpan - 1 && distance > samples[i + 1]) ++i;
    float gap = samples[i + 1] - samples[i];
    // Control points in the same place can give a gap of 0, which must not be divided by.
    float within = gap > 0 ? (distance - samples[i]) / gap : 0;
    u = (static_cast<float>(i) + Mathf::Clamp01(within)) / kSamplesPerSpan;
}

float SplinePath::Length() {
    EnsureBuilt();
    return length_;
}

float SplinePath::DistanceToTF(float distance) {
    float length = Length();
    return length > 0 ? Mathf::Clamp01(distance / length) : 0;
}

float SplinePath::TFToDistance(float tf) { return Mathf::Clamp01(tf) * Length(); }

float SplinePath::DistanceOf(int index) {
    EnsureBuilt();
    // An unknown index gives 0, the same as the first point, so the result alone cannot tell the
    // two apart.
    if (index < 0 || index >= static_cast<int>(pointDistance_.size())) return 0;
    return pointDistance_[static_cast<size_t>(index)];
}

float SplinePath::RelativePositionOf(int index) {
    float length = Length();
    return length > 0 ? DistanceOf(index) / length : 0;
}

Vector3 SplinePath::GetPosition(float tf) {
    EnsureBuilt();
    if (local_.empty()) return {};
    // A single point has no span to evaluate, so the path is just that point.
    if (local_.size() == 1) return local_[0];
    int span;
    float u;
    Locate(TFToDistance(tf), span, u);
    return Evaluate(span, u);
}

Vector3 SplinePath::GetTangent(float tf) {
    EnsureBuilt();
    if (local_.size() < 2) return Vector3::Forward();
    int span;
    float u;
    Locate(TFToDistance(tf), span, u);
    Vector3 tangent = Derivative(span, u).Normalized();
    // At u = 0 the derivative is half of p2 - p0, which vanishes when the points on either side of
    // p1 coincide. The direction to the next point then stands in.
    return tangent.SqrMagnitude() > 0 ? tangent : (LocalPoint(span + 1) - LocalPoint(span)).Normalized();
}

Vector3 SplinePath::LocalToWorld(Vector3 local) const { return transform->TransformPoint(local); }

Vector3 SplinePath::GetWorldTangent(float tf) { return transform->TransformDirection(GetTangent(tf)); }

// ---- Path: editing ----

SplineControlPoint* SplinePath::MakePoint(Vector3 worldPosition, int siblingIndex) {
    GameObject* object = GameObject::Create("ControlPoint");
    object->transform->SetParent(transform, false);
    // The world position is set after parenting, so it holds under the path's transform.
    object->transform->SetPosition(worldPosition);
    if (siblingIndex >= 0) object->transform->SetSiblingIndex(siblingIndex);
    auto* point = object->AddComponent<SplineControlPoint>();
    // Set once the component exists, so that the next query collects the new point.
    dirty_ = true;
    return point;
}

SplineControlPoint* SplinePath::AddControlPoint(Vector3 worldPosition) { return MakePoint(worldPosition, -1); }

SplineControlPoint* SplinePath::InsertAfter(SplineControlPoint* point) {
    // IndexOf also refreshes the cache, which Evaluate below reads without checking.
    int index = IndexOf(point);
    if (index < 0) {
        Log::Warning("SplinePath " + gameObject->Name() + ": the point to insert after is not on this spline");
        return nullptr;
    }
    int count = ControlPointCount();
    Vector3 at;
    if (index + 1 < count || (closed && count > 1)) {
        at = LocalToWorld(Evaluate(index, 0.5f));
    } else if (count > 1) {
        // Past an open end the last gap is repeated: points at 4 and 6 put the new one at 8.
        at = point->Position() * 2 - ControlPointAt(index - 1)->Position();
    } else {
        at = point->Position() + transform->Forward();
    }
    // The place comes from the sibling index, not the list index, because children without a
    // control point take up sibling places too.
    return MakePoint(at, point->transform->GetSiblingIndex() + 1);
}

SplineControlPoint* SplinePath::InsertBefore(SplineControlPoint* point) {
    int index = IndexOf(point);
    if (index < 0) {
        Log::Warning("SplinePath " + gameObject->Name() + ": the point to insert before is not on this spline");
        return nullptr;
    }
    int count = ControlPointCount();
    Vector3 at;
    if (index > 0 || (closed && count > 1)) {
        // Before the first point of a closed path lies the closing span, whose index is count - 1.
        at = LocalToWorld(Evaluate(index > 0 ? index - 1 : count - 1, 0.5f));
    } else if (count > 1) {
        at = point->Position() * 2 - ControlPointAt(1)->Position();
    } else {
        at = point->Position() - transform->Forward();
    }
    return MakePoint(at, point->transform->GetSiblingIndex());
}

void SplinePath::DeleteControlPoint(SplineControlPoint* point) {
    if (!point || point->Spline() != this) return;
    DestroyImmediate(point->gameObject);
    dirty_ = true;
}

}  // namespace engine
