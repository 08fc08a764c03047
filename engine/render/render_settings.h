#pragma once
#include "engine/math/color.h"

namespace engine {

class Material;

// Scene-wide lighting of the current world: the ambient light every lit surface gets, and the
// sky material cameras that clear to the sky draw ("Skybox" shader: "_Tint", "_Exposure").
// A new world starts with the defaults.
class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(Color color);
    // None draws the built-in sky.
    static Material* Skybox();
    static void SetSkybox(Material* material);
};

}  // namespace engine
