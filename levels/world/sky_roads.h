#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/spline/spline_path.h"

// The plane mode's sky roads: the splines its rings follow, hidden 0.1 s after start (they stay
// readable).
class SkyRoads : public engine::Behaviour {
    ENGINE_COMPONENT(SkyRoads, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::SplinePath>> roads;

    void SetAllRoadNoActive();
    // Authoring: every active spline below this object.
    void SearchRoads();

    void Start() override;
};
