#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"

namespace engine {

// Which mesh the MeshRenderer beside it draws: a mesh asset (content: "mesh": {"asset":
// "Meshes/crate"}, an OBJ file) or a built-in shape ("builtin": "Cube", see PrimitiveType).
class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter, Component)
public:
    Ref<Mesh> mesh;
    std::string builtin;

    // The mesh asset, or the built-in shape when no asset is set; none when neither names one
    // (an unknown built-in name is logged once).
    Mesh* SharedMesh();
    void SetSharedMesh(Mesh* value) { mesh = value; }

private:
    std::string reportedBuiltin_;
};

}  // namespace engine
