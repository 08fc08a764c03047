#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/spline/spline_path.h"

// Which faces a spline mesh gets: bit 1 the front, bit 2 the back.
enum class NormalDirection { None = 0, Front = 1, Back = 2, Both = 3 };

// Builds a mesh from a spline into the mesh holder beside it, on the first frame and whenever
// `refresh` (or every frame while `autoRefresh`) is set, optionally as its mesh collider too. The
// kinds say what shape: a fence along the spline or a flat patch inside it. Too few points log an
// error and keep the previous mesh; the build is tried again next frame.
class SplineMeshMaker : public engine::Behaviour {
    ENGINE_COMPONENT(SplineMeshMaker, engine::Behaviour)
public:
    engine::Ref<engine::MeshFilter> targetMeshFilter;
    engine::Ref<engine::SplinePath> targetSpline;
    NormalDirection normalDirection = NormalDirection::Front;
    engine::Vector2 textureUnitSize{1, 1};
    bool refresh = true;
    bool autoRefresh = false;
    bool meshColliderFlag = true;

    // Authoring: the mesh holder and spline on the same object.
    void ResetTargets();
    virtual void UpdateMesh() { refresh = false; }
    void SetMesh(std::unique_ptr<engine::Mesh> mesh);
    engine::Mesh* BuiltMesh() const { return mesh_.get(); }

    void Update() override;

protected:
    // The built mesh (every normal up) handed to SetMesh; the build is done.
    void Build(std::vector<engine::Vector3> vertices, std::vector<engine::Vector2> uv, std::vector<int> triangles);
    bool Builds(NormalDirection bit) const {
        return (static_cast<int>(normalDirection) & static_cast<int>(bit)) != 0;
    }

private:
    std::unique_ptr<engine::Mesh> mesh_;
};

// A fence of `fenceHeight` standing on the spline's points (a closed spline closes the loop).
class SplineFenceMaker : public SplineMeshMaker {
    ENGINE_COMPONENT(SplineFenceMaker, SplineMeshMaker)
public:
    float fenceHeight = 1;

    void UpdateMesh() override;
};

// A flat patch filling the spline's points as a fan from the first.
class SplinePlaneMaker : public SplineMeshMaker {
    ENGINE_COMPONENT(SplinePlaneMaker, SplineMeshMaker)
public:
    void UpdateMesh() override;
};
