#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/spline/spline_path.h"

// The level editor's spline tools: joining splines whose ends meet, thinning straight stretches
// and filling long gaps, collecting splines by their parent's name, and picking the point nearest
// a position. The game never runs them; their results are saved with the level.

enum class SplineConnectorType { LastConnectFirst = 0, FirstConnectFirst = 1, LastConnectLast = 2 };

class SplineConnector : public engine::Behaviour {
    ENGINE_COMPONENT(SplineConnector, engine::Behaviour)
public:
    float connectMaxOffset = 0.5f;
    bool ignoreHeighOffset = true;
    bool combineTheTwoConnectPointToOnePoint = true;
    SplineConnectorType targetConnectType = SplineConnectorType::LastConnectFirst;
    std::vector<engine::Ref<engine::SplinePath>> sourceSplineList;
    std::vector<engine::Ref<engine::SplinePath>> resultSplineList;

    // Authoring reset: every active spline of this object and below.
    void CollectSplines();
    void ConnectSplines();
    engine::SplinePath* SearchConnectableSpline(engine::SplinePath* spline,
                                                const std::vector<engine::Ref<engine::SplinePath>>& list,
                                                SplineConnectorType type);
    void AddConnectSpline(engine::SplinePath* target, engine::SplinePath* added, bool dropJoint, SplineConnectorType type);
};

class SplineSegmentManager : public engine::Behaviour {
    ENGINE_COMPONENT(SplineSegmentManager, engine::Behaviour)
public:
    float maxAngleOffset = 1;
    float minDistance = 10;
    float maxDistance = 0;
    std::vector<engine::Ref<engine::SplinePath>> results;

    void CollectSplines();
    void DecreaseSegmentCount();
    void IncreaseSegmentCount();
    void CullSegment(engine::SplinePath* spline);
    void AddSegment(engine::SplinePath* spline);
};

class SplineSelector : public engine::Behaviour {
    ENGINE_COMPONENT(SplineSelector, engine::Behaviour)
public:
    engine::Ref<engine::Transform> root;
    std::string parentKeyStr;
    std::vector<engine::Ref<engine::SplinePath>> childrenSpline;
    std::vector<engine::Ref<engine::SplinePath>> cloneSplineList;
    // Scene data only: the selector's operations do not read it.
    engine::SplineInterpolation interpolationType = engine::SplineInterpolation::CatmullRom;

    void SearchChildrenSpline();

private:
    void Walk(engine::Transform* at);
};

class SplinePointPicker : public engine::Behaviour {
    ENGINE_COMPONENT(SplinePointPicker, engine::Behaviour)
public:
    engine::Vector3 paintedPosition{-10000000, 0, 0};
    engine::Ref<engine::SplinePath> targetSpline;
    engine::Ref<engine::SplineControlPoint> nearstPoint;
    float minDistance = engine::Mathf::MaxValue;
    engine::Vector3 distanceVector3;
    engine::Ref<engine::Transform> temptransform;

    void ResetTarget();
    void CheckNearestPoint();
};
