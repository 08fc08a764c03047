#pragma once
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/spline/spline_path.h"
#include "levels/rings/ring.h"

// What both ring placers share: a walk of a chosen road distance from the current ring's control
// point along the roads (taking a random continuation at each road's end), then the next ring put
// at the point reached. The kinds differ in the search radius for the first point, in how the
// ring faces and in the plane's trail of small bonus rings.
class RingPlacer : public engine::Behaviour {
    ENGINE_COMPONENT(RingPlacer, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::SplinePath>> roads;
    engine::Ref<engine::GameObject> ringTemplate;
    engine::Ref<Ring> nowRing;
    float creatPointDistance = 100;
    engine::Ref<engine::SplineControlPoint> Target;

    // The first control point within the search radius of `StartPoint`, road by road.
    void IntTarget(engine::Transform* StartPoint);
    void CreatRandomPoints(float distance);
    void GetNextPoint(float distance, const std::function<void()>& callBack);
    virtual void GetNextPointOver() {}
    // The point after `segment` on the road network; none (logged) at a road end with nowhere to go.
    engine::SplineControlPoint* GetNextSegment(engine::SplineControlPoint* segment);
    void Creat() { CreatRandomPoints(creatPointDistance); }
    void ClearPoints();

protected:
    virtual float StartRadius() const { return 100; }
    virtual void OnWalkStart() {}
};

// The plane mode's placer: the ring faces along its control point and a trail of 3 to 6 small
// bonus rings leads to it from the previous one.
class RandomCheckPoint : public RingPlacer {
    ENGINE_COMPONENT(RandomCheckPoint, RingPlacer)
public:
    engine::Ref<engine::GameObject> smallRingTemplate;
    engine::Ref<engine::SplineControlPoint> previousPoint;

    void GetNextPointOver() override;
    void CreatSmallPoints(engine::SplineControlPoint* start, engine::SplineControlPoint* next, float number);

protected:
    void OnWalkStart() override { previousPoint = Target; }
};

// The small-car mode's placer: the ring faces back along the road.
class RandomRingAdder : public RingPlacer {
    ENGINE_COMPONENT(RandomRingAdder, RingPlacer)
public:
    void GetNextPointOver() override;

protected:
    float StartRadius() const override { return 50; }
};
