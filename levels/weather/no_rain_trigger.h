#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "levels/weather/scene_changer.h"

// A covered area: the rain stops while the player's vehicle ("ParkCube") is inside.
class NoRainTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(NoRainTrigger, engine::Behaviour)
public:
    engine::Ref<SceneChanger> sceneChanger;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
