/*
 * Keeps scene-wide lighting in one SceneLighting record attached to the current world as an
 * extension. The getters and setters check World::Exists() before touching that record: without a
 * world, getters answer with defaults and setters drop the value.
 */
#include "engine/render/render_settings.h"

#include <utility>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/assets/texture.h"
#include "engine/render/material.h"

namespace engine {
namespace {

struct SceneLighting {
    Color ambient{0.212f, 0.227f, 0.259f, 1};
    Ref<Material> skybox;
    FogSettings fog;
    std::vector<LightmapData> lightmaps;
};

SceneLighting& Current() { return World::Current().Extension<SceneLighting>(); }

}  // namespace

Color RenderSettings::AmbientLight() { return World::Exists() ? Current().ambient : SceneLighting{}.ambient; }
void RenderSettings::SetAmbientLight(Color color) {
    if (World::Exists()) Current().ambient = color;
}
Material* RenderSettings::Skybox() { return World::Exists() ? Current().skybox.Get() : nullptr; }
void RenderSettings::SetSkybox(Material* material) {
    if (World::Exists()) Current().skybox = material;
}

FogSettings RenderSettings::Fog() { return World::Exists() ? Current().fog : FogSettings{}; }
void RenderSettings::SetFog(const FogSettings& fog) {
    if (World::Exists()) Current().fog = fog;
}

const std::vector<LightmapData>& RenderSettings::Lightmaps() {
    // Static because a reference is returned: the empty list has to outlive the call. With a world
    // the reference is to its stored list, so a later SetLightmaps changes what the holder sees.
    static const std::vector<LightmapData> kNone;
    return World::Exists() ? Current().lightmaps : kNone;
}
void RenderSettings::SetLightmaps(std::vector<LightmapData> lightmaps) {
    if (World::Exists()) Current().lightmaps = std::move(lightmaps);
}

}  // namespace engine
