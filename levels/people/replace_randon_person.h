#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "levels/people/people_positions.h"

// A placeholder of the stops' content: it holds the stop's spots and does nothing with them.
class ReplaceRandonPerson : public engine::Behaviour {
    ENGINE_COMPONENT(ReplaceRandonPerson, engine::Behaviour)
public:
    engine::Ref<PeoplePositions> peoplePositions;
};
