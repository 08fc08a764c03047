#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Holds the looks of a rubbish pile (its children) and shows one; level tools pick which.
class TrashRandom : public engine::Behaviour {
    ENGINE_COMPONENT(TrashRandom, engine::Behaviour)
public:
    int randomIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> trashTypes;

    void AddTrashTypes();
    // Inside a factory the child itself is shown; elsewhere a loose copy of it is placed in the
    // scene and the child stays hidden.
    void SetTrashType(int targetIndex);
};
