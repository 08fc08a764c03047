/*
 * Places rings along connected roads. `IntTarget` finds the starting control point, and
 * `CreatRandomPoints` makes a ring and walks on from `Target` by a distance. The walk ends in
 * `GetNextPointOver`, where each placer positions the new ring in its own way. `Target` keeps the
 * point reached, so the next walk continues from there.
 */
#include "levels/rings/ring_placer.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "vehicles/traffic/road_following.h"

ENGINE_REGISTER(RingPlacer)
void RingPlacer::Reflect(engine::TypeBuilder<RingPlacer>& t) {
    t.Field("roads", &RingPlacer::roads)
        .Field("ringTemplate", &RingPlacer::ringTemplate)
        .Field("nowRing", &RingPlacer::nowRing)
        .Field("creatPointDistance", &RingPlacer::creatPointDistance)
        .Field("Target", &RingPlacer::Target)
        .Method("GetNextPointOver", &RingPlacer::GetNextPointOver)
        .Method("Creat", &RingPlacer::Creat)
        .Method("ClearPoints", &RingPlacer::ClearPoints);
}

ENGINE_REGISTER(RandomCheckPoint)
void RandomCheckPoint::Reflect(engine::TypeBuilder<RandomCheckPoint>& t) {
    t.Field("smallRingTemplate", &RandomCheckPoint::smallRingTemplate).Field("previousPoint", &RandomCheckPoint::previousPoint);
}

ENGINE_REGISTER(RandomRingAdder)
void RandomRingAdder::Reflect(engine::TypeBuilder<RandomRingAdder>&) {}

// ---- Shared walk ----

void RingPlacer::IntTarget(engine::Transform* StartPoint) {
    if (!StartPoint) return;
    for (const auto& road : roads) {
        if (!road) continue;
        road->RefreshImmediately();
        // The first point within `StartRadius()` is taken, not the nearest, so the order of
        // `roads` decides when several qualify. If none does, `Target` keeps its value.
        for (const auto& point : road->ControlPoints())
            if (point && engine::Vector3::Distance(point->Position(), StartPoint->Position()) < StartRadius()) {
                Target = point;
                return;
            }
    }
    engine::Log::Warning("RingPlacer " + gameObject->Name() + ": no road point near the start; no ring can be placed", this);
}

engine::SplineControlPoint* RingPlacer::GetNextSegment(engine::SplineControlPoint* segment) {
    // A road may continue onto the end of another; the walk goes on from each continuation.
    for (int hops = 0; segment && segment->IsLastControlPoint(); ++hops) {
        // Stops roads whose ends lead to each other from looping for ever. Up to 65 continuations
        // are followed; if the last is still a road end, the result is null, which callers treat
        // as the end of the road.
        if (hops > 64) {
            engine::Log::Warning("RingPlacer " + gameObject->Name() + ": road ends lead only to road ends", this);
            return nullptr;
        }
        segment = ContinuationAtRoadEnd(segment);
    }
    return segment ? segment->NextControlPoint() : nullptr;
}

// Walks whole control points until the summed straight-line distance reaches `distance`. With
// points 10 apart, a distance of 25 stops at 30. A distance of 0 or less stays on the current
// point.
void RingPlacer::GetNextPoint(float distance, const std::function<void()>& callBack) {
    OnWalkStart();
    engine::SplineControlPoint* current = Target.Get();
    float sum = 0;
    while (current && sum < distance) {
        engine::SplineControlPoint* measured = GetNextSegment(current);
        // The length is summed only when there is a next point, so both lookups give the same one.
        engine::SplineControlPoint* next = measured ? GetNextSegment(current) : nullptr;
        if (!next) {
            engine::Log::Warning("RingPlacer " + gameObject->Name() + ": the walk stops at a road end", this);
            break;
        }
        sum += engine::Vector3::Distance(current->Position(), measured->Position());
        current = next;
    }
    // After a stop at a road end, this is the last point reached, and the callback still runs, so
    // a ring is placed there.
    Target = current;
    if (callBack) callBack();
}

void RingPlacer::CreatRandomPoints(float distance) {
    if (!Target) {
        engine::Log::Warning("RingPlacer " + gameObject->Name() + ": no start point; no ring is placed", this);
        return;
    }
    if (!ringTemplate) {
        engine::Log::Error("RingPlacer " + gameObject->Name() + ": no ring template", this);
        return;
    }
    // Parented to the placer, which is how `ClearPoints` finds it later.
    engine::GameObject* ring = engine::Instantiate(ringTemplate.Get(), transform);
    ring->SetName("RingPoint");
    if (!ring->ActiveSelf()) ring->SetActive(true);
    // Must be set before the walk, because the callback runs inside `GetNextPoint` and positions
    // `nowRing`.
    nowRing = ring->GetComponent<Ring>();
    GetNextPoint(distance, [this] { GetNextPointOver(); });
}

void RingPlacer::ClearPoints() {
    for (Ring* ring : gameObject->GetComponentsInChildren<Ring>(false)) engine::DestroyImmediate(ring->gameObject);
}

// ---- Plane placer ----

void RandomCheckPoint::GetNextPointOver() {
    if (!nowRing || !Target) return;
    nowRing->transform->SetPosition(Target->Position());
    nowRing->transform->SetForward(Target->transform->Forward());
    // The small rings fill the stretch between `previousPoint` and the new ring; without a
    // previous point none are made.
    CreatSmallPoints(previousPoint.Get(), Target.Get(), static_cast<float>(engine::Random::Range(3, 7)));
}

void RandomCheckPoint::CreatSmallPoints(engine::SplineControlPoint* start, engine::SplineControlPoint* next, float number) {
    if (!start || !next || !smallRingTemplate || number <= 0) return;
    // The early return on a `number` of 0 or less keeps this division valid.
    engine::Vector3 step = (next->Position() - start->Position()) * (1 / number);
    engine::Vector3 turn = (next->transform->EulerAngles() - start->transform->EulerAngles()) * (1 / number);
    // Counting from 1 leaves the start point free. With a `number` of 4 the rings sit at 1/4, 2/4,
    // 3/4 and 4/4 of the way, the last at the position of `next`.
    for (int i = 1; static_cast<float>(i - 1) < number; ++i) {
        engine::GameObject* small = engine::Instantiate(smallRingTemplate.Get(), transform);
        if (!small->ActiveSelf()) small->SetActive(true);
        small->transform->SetPosition(start->Position() + step * static_cast<float>(i));
        small->transform->SetEulerAngles(start->transform->EulerAngles() + turn * static_cast<float>(i));
    }
}

// ---- Small-car placer ----

void RandomRingAdder::GetNextPointOver() {
    if (!nowRing || !Target) return;
    nowRing->transform->SetPosition(Target->Position());
    if (engine::SplineControlPoint* after = GetNextSegment(Target.Get())) {
        // The ring faces back along the road: with `Target` at z 10 and the following point at z
        // 20, forward points to negative z.
        engine::Vector3 back = Target->Position() - after->Position();
        // Two points in the same place give no direction, so the ring then keeps the rotation it
        // was created with, as it does at a road's end.
        if (back.SqrMagnitude() > 0) nowRing->transform->SetForward(back);
    }
}
