#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The loading spinner: one block of the list shown at a time, stepping on at `turnSpeed` blocks
// per second of real time, so it turns on while play is frozen.
class LoadingCircle : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingCircle, engine::Behaviour)
public:
    float currentValue = 0;
    float turnSpeed = 2;
    std::vector<engine::Ref<engine::Transform>> circleblocks;
    bool inverseDirection = false;  // reverses the block order once

    void SetIndex();
    void SetIndex(int index);
    void ReverseDirection();

    void Awake() override;
    void Update() override;
};
