#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"

// A waypoint: shown and listed for the guide arrow while it runs, completed when the player's
// park marker enters its volume. An optional waypoint (`isOther`) is drawn red.
class GuidePointNode : public MissionNode {
    ENGINE_COMPONENT(GuidePointNode, MissionNode)
public:
    engine::Ref<engine::GameObject> view;
    bool isOther = false;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void FreashColor();

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
