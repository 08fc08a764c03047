#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "vehicles/contain_info.h"

// Content holder beside a carrier body: the small-car park area and which of the six cells has one.
class SmallCarGenerator : public engine::Behaviour {
    ENGINE_COMPONENT(SmallCarGenerator, engine::Behaviour)
public:
    engine::Ref<ContainInfo> containInfo;
    engine::Ref<engine::GameObject> smallCarParkArea;
    // One flag per cell (0 or 1): the engine's reflection cannot address packed bool lists.
    std::vector<int32_t> haveSmallCarParkArea = std::vector<int32_t>(6, 0);
    // The levels' park nodes.
    std::vector<engine::Ref<engine::Behaviour>> smallCarParkNode;
};
