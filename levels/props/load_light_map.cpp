/*
 * Replaces the scene's light map list at start with a one-entry list.
 */
#include "levels/props/load_light_map.h"

#include "engine/core/reflection.h"
#include "engine/render/render_settings.h"

ENGINE_REGISTER(LoadLightMap)
void LoadLightMap::Reflect(engine::TypeBuilder<LoadLightMap>& t) { t.Field("greenLightMap", &LoadLightMap::greenLightMap); }

void LoadLightMap::Start() {
    // Only the colour map is filled in; the other members keep their defaults.
    engine::LightmapData map;
    map.lightmapColor = greenLightMap;
    engine::RenderSettings::SetLightmaps({map});
}
