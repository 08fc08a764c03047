#pragma once
// Small components of the test and demo scenes: a few with one behaviour each, the rest only
// holders of the fields their scenes set.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace engine {
class Camera;
}

// Removes its object when asked (a button's call).
class DestroyMe : public engine::Behaviour {
    ENGINE_COMPONENT(DestroyMe, engine::Behaviour)
public:
    void ItsDestroyTime();
};

// Loads the scene named "1" when it starts.
class setrssss : public engine::Behaviour {
    ENGINE_COMPONENT(setrssss, engine::Behaviour)
public:
    void Start() override { Init(); }

private:
    void Init();
};

// Logs a line whenever something enters its trigger.
class triggrttrrtrt : public engine::Behaviour {
    ENGINE_COMPONENT(triggrttrrtrt, engine::Behaviour)
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

// Listens for the model camera's reset on the scene's message bus.
class RawImageCamera : public engine::Behaviour {
    ENGINE_COMPONENT(RawImageCamera, engine::Behaviour)
public:
    engine::Ref<engine::Camera> camera;

    void Start() override;
    void ResetCamera_Model() {}
};

class RawImageCameraPosition : public engine::Behaviour {
    ENGINE_COMPONENT(RawImageCameraPosition, engine::Behaviour)
public:
    engine::Vector3 targetPosition;
    engine::Vector3 targetAngle;
    engine::Ref<engine::Camera> _Camera;

    void SetPosition() {}
    void ReadTargetCamera() {}
};

class EnemyListenListEvent : public engine::Behaviour {
    ENGINE_COMPONENT(EnemyListenListEvent, engine::Behaviour)
public:
    std::vector<engine::Bounds> listOfTarget;
};

class Ball : public engine::Behaviour {
    ENGINE_COMPONENT(Ball, engine::Behaviour)
};

class TestButton : public engine::Behaviour {
    ENGINE_COMPONENT(TestButton, engine::Behaviour)
};

class DemoScript2 : public engine::Behaviour {
    ENGINE_COMPONENT(DemoScript2, engine::Behaviour)
};
