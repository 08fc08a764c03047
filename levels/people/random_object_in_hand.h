#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Gives a figure something to hold, `pesent` percent of the time: one of `inHandObjects` shown.
class RandomObjectInHand : public engine::Behaviour {
    ENGINE_COMPONENT(RandomObjectInHand, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> inHandObjects;
    int pesent = 50;

    void ChangeObject();
    void Awake() override;
};
