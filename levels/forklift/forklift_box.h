#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

// A coloured box for the forklift (its object is tagged "ForkliftBox"): `id` is its colour, an index
// into `colorfulMaterial`, drawn at creation unless set in the content.
class ForkliftBox : public engine::Behaviour {
    ENGINE_COMPONENT(ForkliftBox, engine::Behaviour)
public:
    static constexpr const char* kTag = "ForkliftBox";

    std::vector<engine::Ref<engine::Material>> colorfulMaterial;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    int id = 0;
    bool isOnForklift = false;
    bool useRendomID = true;
    bool useRandomGoods = false;
    std::vector<engine::Ref<engine::GameObject>> goods;

    void RandomColor();
    void RandomGoods();
    // Shows the material of the current id (a content id outside the list is logged).
    void ApplyColor();

    void Awake() override;
};
