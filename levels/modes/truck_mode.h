#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "levels/mission_node.h"
#include "levels/nodes/get_body_node.h"
#include "levels/nodes/unlock_body_node.h"
#include "vehicles/party_bus.h"

// The truck mode's root step: while it runs it measures the distance the player's truck drives
// (into the run's truck-distance counter) and keeps the level's bays in step with the hitch: the
// hitch bays of running steps show only while no body is hitched, the drop bays only while one is.
class TruckMode : public MissionNode {
    ENGINE_COMPONENT(TruckMode, MissionNode)
public:
    // The distance factor of the game: km/h × seconds × 0.277 / 1000 (not 1/3.6) gives kilometres.
    static constexpr float kKmPerKmhSecond = 0.277f / 1000.0f;

    float runDistance = 0;  // km
    engine::Ref<engine::CarPhysicsController> carController;
    std::vector<engine::Ref<GetBodyNode>> getBodyNodes;
    std::vector<engine::Ref<UnlockBodyNode>> unlockBodyNode;
    engine::Ref<PartyBus> partyBus;
    bool changeToFull = true;
    bool changeToNull = true;

    void SearchCarBody();
    void HideAllGetBodyNodes(bool hide);
    void HideAllUnlockBodyNode(bool hide);
    void CheckCarState();
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    void Update() override;
};
