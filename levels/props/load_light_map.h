#pragma once
#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Gives the scene a single light map, `greenLightMap`, in place of the ones it had.
class LoadLightMap : public engine::Behaviour {
    ENGINE_COMPONENT(LoadLightMap, engine::Behaviour)
public:
    engine::Ref<engine::Texture2D> greenLightMap;

    void Start() override;
};
