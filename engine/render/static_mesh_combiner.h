#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

// Merges the meshes drawn below its object into one mesh per shared material (and layer and
// shadow modes) within each square cell of the ground, each drawn by a new child "Combined Mesh
// (n)", so a yard of many static tiles costs a few draws, and what lies off screen is still not
// drawn. Merged sources lose
// their mesh renderer and filter (or keep a disabled renderer when leftovers are kept); their
// colliders and other components stay, so what they do in the world does not change. There is no
// light baking: the lightmapping option is accepted and does nothing.
class StaticMeshCombiner : public Component {
    ENGINE_COMPONENT(StaticMeshCombiner, Component)
public:
    struct Options {
        bool addMeshColliders = false;
        bool removeLeftovers = true;
        bool exportPattern = false;
        bool prepareForLightmapping = false;
        std::string optimizationLevel = "low";
    };

    Options options;

    // Merges what is below now; returns the number of source meshes merged.
    int Combine(const Options& with);
    const std::vector<std::unique_ptr<Mesh>>& CombinedMeshes() const { return meshes_; }

private:
    std::vector<std::unique_ptr<Mesh>> meshes_;
};

}  // namespace engine
