#pragma once
#include "engine/core/behaviour.h"

// Marks an object of level content that groups several templates; it has no behaviour.
class MultipleTemplatesManager : public engine::Behaviour {
    ENGINE_COMPONENT(MultipleTemplatesManager, engine::Behaviour)
};
