#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

// Shows or hides a mesh by `targetFlag`, at creation (`initInAwake`) or else at start, and
// whenever a new flag is set. Without `targetRenderer` it takes its own object's mesh renderer.
class MeshRendererInit : public engine::Behaviour {
    ENGINE_COMPONENT(MeshRendererInit, engine::Behaviour)
public:
    bool initInAwake = true;
    engine::Ref<engine::MeshRenderer> targetRenderer;
    bool targetFlag = false;

    void SetMeshRendererState(bool flag);

    void Awake() override;
    void Start() override;

private:
    void Apply();
};
