#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// Every frame, moves one object to another's position and turns one to another's rotation, each
// axis scaled by a factor (0 pins that axis at 0), in world or local space.
class TransformTrack : public engine::Behaviour {
    ENGINE_COMPONENT(TransformTrack, engine::Behaviour)
public:
    engine::Ref<engine::Transform> targetTrackPositionTransform;
    engine::Ref<engine::Transform> currentPositionTransform;
    engine::Vector3 trackPositionFlag{1, 1, 1};
    bool trackPositionUseLocalSpace = false;
    engine::Vector3 targetPositionValue;
    engine::Ref<engine::Transform> targetTrackRotationTransform;
    engine::Ref<engine::Transform> currentRotationTransform;
    engine::Vector3 trackRotationFlag{1, 1, 1};
    bool trackRotationUseLocalSpace = false;
    engine::Vector3 targetRotaitionValue;
    engine::Vector3 tempValue;

    // What the editor does when the component is added: its own object is the one moved and turned.
    void Reset();
    void Update() override;
};
