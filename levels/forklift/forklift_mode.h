#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "levels/forklift/forklift_box_area.h"
#include "levels/mission_node.h"

class ForkliftModeInGameUI;

// The forklift free mode: a race against the level clock in which every box sorted into the area
// of its colour buys time. Entry i of `forkliftBoxAreas` is the area of colour id i (the content lays
// the areas out so the scene search gives that order). The counts per colour are shown and kept
// for the achievements. The mode never completes by itself; content may give it child steps.
class ForkliftMode : public MissionNode {
    ENGINE_COMPONENT(ForkliftMode, MissionNode)
public:
    std::vector<engine::Ref<ForkliftBoxArea>> forkliftBoxAreas;
    std::vector<float> forkliftBoxAreasTime;
    engine::Ref<ForkliftModeInGameUI> forkliftModeInGameUI;

    void MissionInit() override { MissionNode::MissionInit(); }
    void MissionStart() override;
    void MissionComplete() override { MissionNode::MissionComplete(); }
    void DelayStart();
    void FreshBoxNumber();
    // The area of a colour id, or none.
    ForkliftBoxArea* AreaOfColour(int colourId) const;
};
