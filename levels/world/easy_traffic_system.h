#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/spline/spline_path.h"
#include "vehicles/traffic/npc_car.h"
#include "vehicles/traffic/traffic_system_link.h"

// The city's traffic: road splines, NPC car templates and spawn points laid along every road.
// A spawn point reached by the player's zone asks for a car; after the first second, and for about
// two requests in three, a random template is placed there heading for the road's next point,
// never more than `maxNpc` at once. The cars remove themselves when they leave the player's zone,
// so traffic lives in a bubble around the player.
class EasyTrafficSystem : public engine::Behaviour, public TrafficSystemLink {
    ENGINE_COMPONENT(EasyTrafficSystem, engine::Behaviour)
public:
    static constexpr const char* kTriggerPointResource = "CarTriggerPoint";

    std::vector<engine::Ref<engine::SplinePath>> roads;
    std::vector<engine::Ref<engine::GameObject>> cars;
    float creatPointDistance = 10;
    std::vector<engine::Ref<NpcCar>> npcList;
    int maxNpc = 10;
    bool canUse = false;
    engine::Vector3 oldCarPosition{-535.71f, -14.11899f, 778.52f};
    engine::Vector3 oldCarAngle{0, 85.42484f, 0};

    void SetAllRoadNoActive();
    void SetCanUse() { canUse = true; }
    void CreatCar(CreatCarTrigger* creatPoint) override;
    void FreashPoint(engine::Vector3 targetPosition, engine::Vector3 targetAngle) override;
    // Authoring: rebuilds or removes the spawn points.
    void CreatPoints();
    void ClearPoints();
    int LiveCarCount() const;

    void Start() override;
};
