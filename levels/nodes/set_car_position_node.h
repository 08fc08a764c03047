#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"

class VehicleMachineCtrl;

// Moves the current vehicle onto the node. It runs by itself when its level content is created
// (and again whenever the graph reaches it): 0.1 s later the vehicle is placed kinematic, 0.1 s
// after that it is dynamic with its wheels off, and 0.1 s after that the wheels touch again.
class SetCarPositionNode : public MissionNode {
    ENGINE_COMPONENT(SetCarPositionNode, MissionNode)
public:
    engine::Ref<engine::GameObject> view;

    void MissionInit() override;
    void MissionStart() override;
    void SetCarPosition();
    void CarSetPoint();
    void Reset();

    void Start() override;

private:
    void SetWheelsEnabled(bool enabled);
};
