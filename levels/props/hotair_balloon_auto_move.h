#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

// A balloon in the sky: drawn at a random size, it drifts between the given waypoints and keeps
// turning its face away from (or towards) the camera.
class HotairBalloonAutoMove : public engine::Behaviour {
    ENGINE_COMPONENT(HotairBalloonAutoMove, engine::Behaviour)
public:
    bool requireMainCamera = true;
    engine::Vector3 targetForward;
    int direction = 1;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> current;
    bool useAutoMove = false;
    engine::Vector3 dest;
    float moveSpeed = 20;
    std::vector<engine::Ref<engine::Transform>> bolloonPositions;
    float minScale = 0.5f;
    float maxScale = 3;

    engine::Vector3 GetRandomPosition() const;

    void Start() override;
    void Update() override;

private:
    engine::Routine FaceTarget();
};
