#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// The progress bar a parking bay shows while a vehicle stands in it.
class ParkInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ParkInfo, engine::Behaviour)
public:
    engine::Ref<engine::Image> bar;

    void SetBar(float t);
};
