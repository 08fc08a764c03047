#pragma once
#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "levels/park/park_area.h"

// Unhitching: once the truck has parked in the drop bay with a body hitched, the body's carried
// boxes are set free, its trailer lamps go out, its joint lets go and it stays where it was left
// (kinematic); the truck's rear cameras return to their near presets. A truck that parks there
// without a body does not complete the step; the bay keeps asking every frame.
class UnlockBodyNode : public MissionNode {
    ENGINE_COMPONENT(UnlockBodyNode, MissionNode)
public:
    engine::Ref<ParkArea> parckAre;
    bool isOther = false;

    void Init();
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    void Awake() override;
    void Update() override;

private:
    // Lets the body of the parked truck go; false while the bay's vehicle has no body hitched.
    bool ReleaseBody();
};
