#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

// Gives a prop one of several paint jobs at random.
class RandomMaterial : public engine::Behaviour {
    ENGINE_COMPONENT(RandomMaterial, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::Material>> colorfulMaterial;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    int id = 0;

    void Start() override;
};
