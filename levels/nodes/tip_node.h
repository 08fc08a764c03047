#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"

// A tip in the middle of a mission: `delayTime` after the node starts, the tip is shown and the
// game stops; a tap (after one real second) closes it, resumes play and completes the node.
class TipNode : public MissionNode {
    ENGINE_COMPONENT(TipNode, MissionNode)
public:
    bool readOver = false;
    float delayTime = 1;
    engine::Ref<engine::GameObject> tip;
    bool used = false;

    void GetExData() override;
    void MissionStart() override;
    void MissionComplete() override;
    void ShowTip();
    void ReadOver() { readOver = true; }

    void Awake() override;
    void Update() override;
};
