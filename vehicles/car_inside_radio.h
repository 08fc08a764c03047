#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

// The cab radio's level bars: they bounce while music plays and fall when it stops.
class CarInsideRadio : public engine::Behaviour {
    ENGINE_COMPONENT(CarInsideRadio, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::RectTransform>> bars;

    void StartPlay();
    void StopPlay();
};
