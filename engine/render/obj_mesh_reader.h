#pragma once
#include <memory>
#include <string>

#include "engine/render/mesh.h"

namespace engine {

// Meshes from Wavefront OBJ text, the format modelling tools export: "v", "vt", "vn" and "f"
// lines (polygons are fanned into triangles; negative indices count from the end); other lines
// are ignored. OBJ axes are right-handed, so x is mirrored (and faces turned) into the world's
// left-handed axes. Registered as the loader of Mesh resources (Resources/PATH.obj).
class ObjMeshReader {
public:
    // None, with one log line naming `label` and the line, when the text is broken.
    static std::unique_ptr<Mesh> Read(const std::string& text, const std::string& label);
};

}  // namespace engine
