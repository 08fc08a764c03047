#pragma once
#include <string>

#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "levels/park/park_area.h"

// The step of parking the car in a bay: arms the bay with its hold time and, optionally, a themed
// progress bar, and completes when the bay succeeds. As an optional stop (`isOther`) it is listed
// among the other targets and its bay is drawn red on the minimap.
class ParkCarNode : public MissionNode {
    ENGINE_COMPONENT(ParkCarNode, MissionNode)
public:
    engine::Ref<ParkArea> parckAre;
    std::string parkInfoBar;
    bool eat = false;
    bool package = false;
    bool gas = false;
    bool rest = false;
    bool police = false;
    bool hosiptal = false;
    float keepTime = 1;
    bool isOther = false;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void FreashColor();

    void Awake() override;
    void Update() override;

private:
    bool HasBay();
};
