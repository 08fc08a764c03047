#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

// Gives a cargo a random one of its meshes and materials at creation.
class CargoRandomSkin : public engine::Behaviour {
    ENGINE_COMPONENT(CargoRandomSkin, engine::Behaviour)
public:
    engine::Ref<engine::MeshFilter> targetCargoMeshFilter;
    engine::Ref<engine::MeshRenderer> targetCargoRenderer;
    std::vector<engine::Ref<engine::Mesh>> cargoMeshes;
    std::vector<engine::Ref<engine::MeshFilter>> cargoMeshFilters;
    std::vector<engine::Ref<engine::Material>> cargoMaterials;
    int meshIndex = 0;
    int materialIndex = 0;

    // Authoring: the targets from the own object, the meshes from `cargoMeshFilters`.
    void Reset();
    void GetCargoMesh();

    void Awake() override;
};
