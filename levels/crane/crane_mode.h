#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "levels/cargo/container_area.h"
#include "levels/mission_node.h"

class TileMapLoader;

// A construction-crane task. Started, it has the level's tile-map loader build the task's yard
// (0.5 s later), takes the yard under itself (0.5 s after that), hides every target slot found and
// shows them one at a time, the lowest first; it completes once every slot has been filled and at
// least `delayTime` seconds have passed since the node was created.
class CraneMode : public MissionNode {
    ENGINE_COMPONENT(CraneMode, MissionNode)
public:
    engine::Ref<engine::Transform> loadPosition;
    engine::Ref<engine::GameObject> nowMap;
    std::vector<engine::Ref<ContainerArea>> containerAreas;
    int containerAreasNumber = 0;
    int areaNumber = 100;
    int nowIndex = 0;
    bool startCheck = false;
    float delayTime = 10;

    void GetExData() override;
    void SetExData(const std::vector<EasyTemplateStringData>& list) override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    void ContainOK();
    void FreshAreaContainArea();
    ContainerArea* GetOneContainArea();
    void Load();
    void SetPosition();

    void Update() override;

private:
    // The loader on this node or the nearest above it; none (logged once) when there is none.
    TileMapLoader* Loader();
    void SearchAreas();
    bool missingLoaderLogged_ = false;
};
