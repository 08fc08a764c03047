#pragma once
#include "engine/render/renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on the same object with its materials (one per slot; the
// mesh has one part, so the first material draws it).
class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer, Renderer)
public:
    // The mesh of the MeshFilter beside it; none without one.
    Mesh* DrawnMesh() const;
    Bounds WorldBounds() const override;
};

}  // namespace engine
