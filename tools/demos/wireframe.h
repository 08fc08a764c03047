#pragma once
#include "engine/core/behaviour.h"

// An overlay toggle that shows or hides the object's meshes (its renderer and its children's).
class Wireframe : public engine::Behaviour {
    ENGINE_COMPONENT(Wireframe, engine::Behaviour)
public:
    void SetMeshesShown(bool shown);
    bool MeshesShown() const;
    void OnGUI() override;
};
