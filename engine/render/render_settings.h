#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {

class Material;
class Texture2D;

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

// One baked light map of a scene: its colour picture and, optionally, its direction picture.
struct LightmapData {
    Ref<Texture2D> lightmapColor;
    Ref<Texture2D> lightmapDir;
};

// Scene-wide lighting of the current world: the ambient light every lit surface gets, the sky
// material cameras that clear to the sky draw ("Skybox" shader: "_Tint", "_Exposure"), fog, and
// the scene's light maps. A new world starts with the defaults (no fog, no light maps); a scene
// that becomes active brings none. The renderer lights everything in real time and does not draw
// light maps: they are kept for the code that sets and reads them.
class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(Color color);
    // None draws the built-in sky.
    static Material* Skybox();
    static void SetSkybox(Material* material);
    static FogSettings Fog();
    static void SetFog(const FogSettings& fog);
    static const std::vector<LightmapData>& Lightmaps();
    static void SetLightmaps(std::vector<LightmapData> lightmaps);
};

}  // namespace engine
