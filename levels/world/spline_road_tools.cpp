/*
 * Editing helpers that work on splines through their control points. SplineConnector joins splines
 * whose ends lie close together, SplineSegmentManager thins or fills the points along each spline,
 * SplineSelector lists splines by the name of their parent, and SplinePointPicker finds the point
 * nearest a position. The first two change the splines themselves, working from lists that
 * CollectSplines fills beforehand; the other two only store what they find.
 */
#include "levels/world/spline_road_tools.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(SplineConnector)
void SplineConnector::Reflect(engine::TypeBuilder<SplineConnector>& t) {
    t.Field("connectMaxOffset", &SplineConnector::connectMaxOffset)
        .Field("ignoreHeighOffset", &SplineConnector::ignoreHeighOffset)
        .Field("combineTheTwoConnectPointToOnePoint", &SplineConnector::combineTheTwoConnectPointToOnePoint)
        .Field("targetConnectType", &SplineConnector::targetConnectType)
        .Field("sourceSplineList", &SplineConnector::sourceSplineList)
        .Field("resultSplineList", &SplineConnector::resultSplineList)
        .Method("CollectSplines", &SplineConnector::CollectSplines)
        .Method("ConnectSplines", &SplineConnector::ConnectSplines);
}
ENGINE_REGISTER(SplineSegmentManager)
void SplineSegmentManager::Reflect(engine::TypeBuilder<SplineSegmentManager>& t) {
    t.Field("maxAngleOffset", &SplineSegmentManager::maxAngleOffset)
        .Field("minDistance", &SplineSegmentManager::minDistance)
        .Field("maxDistance", &SplineSegmentManager::maxDistance)
        .Field("results", &SplineSegmentManager::results)
        .Method("CollectSplines", &SplineSegmentManager::CollectSplines)
        .Method("DecreaseSegmentCount", &SplineSegmentManager::DecreaseSegmentCount)
        .Method("IncreaseSegmentCount", &SplineSegmentManager::IncreaseSegmentCount);
}
ENGINE_REGISTER(SplineSelector)
void SplineSelector::Reflect(engine::TypeBuilder<SplineSelector>& t) {
    t.Field("root", &SplineSelector::root)
        .Field("parentKeyStr", &SplineSelector::parentKeyStr)
        .Field("childrenSpline", &SplineSelector::childrenSpline)
        .Field("cloneSplineList", &SplineSelector::cloneSplineList)
        .Field("interpolationType", &SplineSelector::interpolationType)
        .Method("SearchChildrenSpline", &SplineSelector::SearchChildrenSpline);
}
ENGINE_REGISTER(SplinePointPicker)
void SplinePointPicker::Reflect(engine::TypeBuilder<SplinePointPicker>& t) {
    t.Field("paintedPosition", &SplinePointPicker::paintedPosition)
        .Field("targetSpline", &SplinePointPicker::targetSpline)
        .Method("ResetTarget", &SplinePointPicker::ResetTarget)
        .Method("CheckNearestPoint", &SplinePointPicker::CheckNearestPoint);
}

namespace {

std::vector<engine::Ref<engine::SplinePath>> ActiveSplinesBelow(engine::GameObject* object) {
    std::vector<engine::Ref<engine::SplinePath>> found;
    for (engine::SplinePath* spline : object->GetComponentsInChildren<engine::SplinePath>(false)) found.emplace_back(spline);
    return found;
}

}  // namespace

// ---- Joining ----

void SplineConnector::CollectSplines() {
    // Adds to the list without clearing it, so entries already there stay. A spline listed twice
    // is not joined to itself, since the search skips its own pointer.
    for (auto& spline : ActiveSplinesBelow(gameObject)) sourceSplineList.push_back(spline);
}

// Takes the first candidate in list order whose end is near enough, not the nearest one. `type`
// names the two ends compared, that of `spline` first: LastConnectFirst measures from its last
// point to the candidate's first.
engine::SplinePath* SplineConnector::SearchConnectableSpline(engine::SplinePath* spline,
                                                             const std::vector<engine::Ref<engine::SplinePath>>& list,
                                                             SplineConnectorType type) {
    spline->RefreshImmediately();
    engine::SplineControlPoint* end =
        type == SplineConnectorType::FirstConnectFirst ? spline->FirstVisibleControlPoint() : spline->LastVisibleControlPoint();
    if (!end) return nullptr;
    for (const auto& candidate : list) {
        if (!candidate || candidate.Get() == spline) continue;
        candidate->RefreshImmediately();
        engine::SplineControlPoint* other = type == SplineConnectorType::LastConnectLast
                                                ? candidate->LastVisibleControlPoint()
                                                : candidate->FirstVisibleControlPoint();
        if (!other) continue;
        engine::Vector3 gap = other->Position() - end->Position();
        // With a connectMaxOffset of 2, a gap of (1, 5, 1) counts as about 1.4 and joins when
        // height is ignored; otherwise it is about 5.2 and does not.
        if (ignoreHeighOffset) gap.y = 0;
        if (gap.Magnitude() < connectMaxOffset) {
            engine::Log::Info("Connect : " + spline->gameObject->Name() + " --> " + candidate->gameObject->Name(), this);
            return candidate.Get();
        }
    }
    return nullptr;
}

// Copies the positions of `added` into `target`, which keeps its own points; nothing else of the
// added points is carried over. With dropJoint the added point at the joint is left out, so the
// target's own point there stands for both.
void SplineConnector::AddConnectSpline(engine::SplinePath* target, engine::SplinePath* added, bool dropJoint,
                                       SplineConnectorType type) {
    std::vector<engine::Vector3> positions;
    for (const auto& point : added->ControlPoints()) positions.push_back(point->Position());
    int n = static_cast<int>(positions.size());
    switch (type) {
        case SplineConnectorType::LastConnectFirst:
            for (int i = dropJoint ? 1 : 0; i < n; ++i) target->AddControlPoint(positions[static_cast<size_t>(i)]);
            break;
        case SplineConnectorType::FirstConnectFirst:
            // The first point is asked for again on each pass, so every new point goes in front of
            // the one before: target P, Q and added R, S become S, R, P, Q, or S, P, Q with
            // dropJoint.
            for (int i = dropJoint ? 1 : 0; i < n; ++i) {
                engine::SplineControlPoint* point = target->InsertBefore(target->FirstVisibleControlPoint());
                if (point) point->transform->SetPosition(positions[static_cast<size_t>(i)]);
            }
            break;
        case SplineConnectorType::LastConnectLast:
            // Runs backwards because the added spline's last point meets the target's: P, Q and R,
            // S become P, Q, S, R, or P, Q, R with dropJoint.
            for (int i = dropJoint ? n - 2 : n - 1; i >= 0; --i) target->AddControlPoint(positions[static_cast<size_t>(i)]);
            break;
    }
    target->RefreshImmediately();
}

// After a join the index stays put, so the spline is tried again with its new end and can gather a
// whole chain. Each join destroys one spline, so the loop comes to an end. A destroyed entry reads
// as null and is stepped over; such entries are erased only after the loop, which keeps the
// indices steady.
void SplineConnector::ConnectSplines() {
    for (size_t i = 0; i < sourceSplineList.size();) {
        engine::SplinePath* a = sourceSplineList[i].Get();
        engine::SplinePath* b = a ? SearchConnectableSpline(a, sourceSplineList, targetConnectType) : nullptr;
        if (!b) {
            ++i;
            continue;
        }
        // When like ends meet, the spline with more points survives and fewer are copied: 3
        // against 8 keeps the 8, and a tie keeps `a`. LastConnectFirst always keeps `a`, as b's
        // points simply follow its own.
        bool bAbsorbs = targetConnectType != SplineConnectorType::LastConnectFirst && b->ControlPointCount() > a->ControlPointCount();
        engine::SplinePath* keep = bAbsorbs ? b : a;
        engine::SplinePath* gone = bAbsorbs ? a : b;
        AddConnectSpline(keep, gone, combineTheTwoConnectPointToOnePoint, targetConnectType);
        // The whole object goes, not just its spline, so its points must have been copied by now.
        engine::DestroyImmediate(gone->gameObject);
    }
    std::erase_if(sourceSplineList, [](const engine::Ref<engine::SplinePath>& s) { return !s; });
}

// ---- Thinning and filling ----

void SplineSegmentManager::CollectSplines() { results = ActiveSplinesBelow(gameObject); }

void SplineSegmentManager::DecreaseSegmentCount() {
    for (const auto& spline : results)
        if (spline) CullSegment(spline.Get());
}

void SplineSegmentManager::IncreaseSegmentCount() {
    // At 0 no gap would count as short enough, and AddSegment would go on inserting points without
    // end.
    if (maxDistance <= 0) {
        engine::Log::Error("SplineSegmentManager: maxDistance must be above 0", this);
        return;
    }
    for (const auto& spline : results)
        if (spline) AddSegment(spline.Get());
}

// Removes points that are both nearly straight and too close to their neighbour; the first and
// last points are never candidates. With a minDistance of 5, points on a line at 0, 2, 4, 6 and 10
// lose 2 and 4, being too near 0, and then 6, being too near the end, which leaves 0 and 10.
void SplineSegmentManager::CullSegment(engine::SplinePath* spline) {
    spline->RefreshImmediately();
    for (int k = 1; k < spline->ControlPointCount() - 1;) {
        engine::Vector3 p = spline->ControlPointAt(k - 1)->Position(), c = spline->ControlPointAt(k)->Position(),
                        n = spline->ControlPointAt(k + 1)->Position();
        // The angle lies between the directions into and out of the point, so 0 means straight on;
        // a sharper bend than maxAngleOffset is kept however close its neighbours are.
        if (engine::Vector3::Angle(n - c, c - p) > maxAngleOffset) {
            ++k;
            continue;
        }
        bool secondToLast = k == spline->ControlPointCount() - 2;
        if (engine::Vector3::Distance(c, p) < minDistance || (secondToLast && engine::Vector3::Distance(c, n) < minDistance)) {
            // k stays, because the next point has moved into this place and must be measured from
            // the same predecessor.
            spline->DeleteControlPoint(spline->ControlPointAt(k));
            continue;
        }
        ++k;
    }
}

// Splits long gaps from the front, each pass measuring on from the point just added. With a
// maxDistance of 10, a gap of 35 gets points at 10, 20 and 27.5.
void SplineSegmentManager::AddSegment(engine::SplinePath* spline) {
    spline->RefreshImmediately();
    for (int k = 1; k < spline->ControlPointCount(); ++k) {
        engine::Vector3 from = spline->ControlPointAt(k - 1)->Position(), to = spline->ControlPointAt(k)->Position();
        float gap = engine::Vector3::Distance(from, to);
        // Gaps of up to one and a half times maxDistance are left alone, and those from there to
        // twice it are halved, so no short remainder appears at the end.
        if (gap < 1.5f * maxDistance) continue;
        engine::Vector3 at = gap >= 2 * maxDistance ? from + (to - from).Normalized() * maxDistance : (from + to) * 0.5f;
        engine::SplineControlPoint* added = spline->InsertAfter(spline->ControlPointAt(k - 1));
        if (added) added->transform->SetPosition(at);
        spline->RefreshImmediately();
    }
}

// ---- Selecting and picking ----

void SplineSelector::SearchChildrenSpline() {
    if (!root) return;
    // Cleared here and not in Walk, which calls itself and only appends. Without a root the
    // earlier list is kept.
    childrenSpline.clear();
    Walk(root.Get());
}

// Goes depth first and does not look below an object that has a spline, whether or not that spline
// was listed.
void SplineSelector::Walk(engine::Transform* at) {
    for (engine::Transform* child : at->Children()) {
        if (auto* spline = child->gameObject->GetComponent<engine::SplinePath>()) {
            // Only the direct parent's name counts, and part of it is enough, with case respected:
            // the key "Road" accepts "MainRoad_2" but not "road_2".
            if (child->Parent()->gameObject->Name().find(parentKeyStr) != std::string::npos) childrenSpline.emplace_back(spline);
            continue;
        }
        Walk(child);
    }
}

void SplinePointPicker::ResetTarget() { targetSpline = GetComponent<engine::SplinePath>(); }

void SplinePointPicker::CheckNearestPoint() {
    // Reset before the check for a spline, so a call without one does not leave an earlier result
    // standing.
    nearstPoint = nullptr;
    minDistance = engine::Mathf::MaxValue;
    if (!targetSpline) return;
    for (const auto& point : targetSpline->ControlPoints()) {
        distanceVector3 = point->Position() - paintedPosition;
        // Being strict, the test keeps the earlier of two equally near points. Only control points
        // are measured, not the curve between them.
        if (distanceVector3.Magnitude() < minDistance) {
            minDistance = distanceVector3.Magnitude();
            nearstPoint = point;
            temptransform = point->transform;
        }
    }
}
