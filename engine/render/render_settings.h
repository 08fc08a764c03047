#pragma once
#include "engine/math/color.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential };

// Distance fog over every scene surface: linear from `start` (clear) to `end` (all fog colour),
// or exponential, the clear share falling as exp(-density × distance).
struct FogSettings {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    FogMode mode = FogMode::Linear;
    float start = 0;
    float end = 300;
    float density = 0.01f;
};

// Scene-wide lighting of the current world: the ambient light every lit surface gets, the sky
// material cameras that clear to the sky draw ("Skybox" shader: "_Tint", "_Exposure"), and fog.
// A new world starts with the defaults (no fog).
class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(Color color);
    // None draws the built-in sky.
    static Material* Skybox();
    static void SetSkybox(Material* material);
    static FogSettings Fog();
    static void SetFog(const FogSettings& fog);
};

}  // namespace engine
