#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/cargo/container_area.h"
#include "levels/mission_node.h"

// A crane task step: shows the chosen cargo's teaching animation, opens its slot and completes
// once the slot is full. With `forceParkOK` the nearest cargo is set into the slot at once.
class CargoBoxMissionNode : public MissionNode {
    ENGINE_COMPONENT(CargoBoxMissionNode, MissionNode)
public:
    engine::Ref<ContainerArea> containerArea;
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::GameObject> ContainArea;
    engine::Ref<engine::GameObject> CargoArea;
    bool forceParkOK = false;
    bool isOnPlateBody = true;
    bool isOnDoubleTruckBody = false;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void SetParent();

    void Update() override;
};
