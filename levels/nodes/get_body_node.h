#pragma once
#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "levels/park/park_area.h"

// Hitching a truck body: the body's bay (whose object also carries the body's ConnectBodyToTruck)
// is the target while the step runs; once the truck has parked in it the hitch is done there, and
// the step plays "BodyConnect", puts the truck's rear cameras on their far presets and completes.
class GetBodyNode : public MissionNode {
    ENGINE_COMPONENT(GetBodyNode, MissionNode)
public:
    engine::Ref<ParkArea> parkAre;
    bool autoConnect = false;
    bool isOther = false;

    void Init();
    void Close();
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    void Awake() override;
    void Update() override;
};
