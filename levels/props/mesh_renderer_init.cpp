/*
 * Applies a stored flag to a mesh renderer's enabled state. Awake finds the renderer, then exactly
 * one of Awake and Start applies the flag, depending on `initInAwake`.
 */
#include "levels/props/mesh_renderer_init.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(MeshRendererInit)
void MeshRendererInit::Reflect(engine::TypeBuilder<MeshRendererInit>& t) {
    t.Field("initInAwake", &MeshRendererInit::initInAwake)
        .Field("targetRenderer", &MeshRendererInit::targetRenderer)
        .Field("targetFlag", &MeshRendererInit::targetFlag)
        .Method("SetMeshRendererState", &MeshRendererInit::SetMeshRendererState);
}

void MeshRendererInit::Awake() {
    if (!targetRenderer) targetRenderer = GetComponent<engine::MeshRenderer>();
    if (initInAwake) Apply();
}

void MeshRendererInit::Start() {
    if (!initInAwake) Apply();
}

void MeshRendererInit::SetMeshRendererState(bool flag) {
    // The flag is stored as well as applied, so a Start that runs after this call applies the new
    // value and not the authored one.
    targetFlag = flag;
    Apply();
}

void MeshRendererInit::Apply() {
    if (!targetRenderer) {
        engine::Log::Error("Target MeshRenderer is null", gameObject);
        return;
    }
    targetRenderer->SetEnabled(targetFlag);
}
