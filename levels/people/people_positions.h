#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// A bus stop's spots: where boarding passengers wait and where alighting ones stand. A spot taken
// stays taken for the rest of the scene.
class PeoplePositions : public engine::Behaviour {
    ENGINE_COMPONENT(PeoplePositions, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::Transform>> emptyGetInPosition;
    std::vector<engine::Ref<engine::Transform>> usedGetInPositionList;
    std::vector<engine::Ref<engine::Transform>> emptyGetOffPosition;
    std::vector<engine::Ref<engine::Transform>> usedGetOffPositionList;

    // A free spot of the kind, now taken, or none when every spot is taken.
    engine::Transform* RandomGetInPosition();
    engine::Transform* RandomGetOffPosition();

    void Awake() override;
};
