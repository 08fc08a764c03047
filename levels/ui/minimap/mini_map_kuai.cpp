/*
 * Keeps a block's membership of the current minimap in step with its enabled state, doing nothing
 * while no minimap exists.
 */
#include "levels/ui/minimap/mini_map_kuai.h"

#include "engine/core/reflection.h"
#include "levels/ui/minimap/mini_map.h"

ENGINE_REGISTER(MiniMapKuai)
void MiniMapKuai::Reflect(engine::TypeBuilder<MiniMapKuai>& t) {
    t.Field("size", &MiniMapKuai::size)
        .Field("inMiniMapUI", &MiniMapKuai::inMiniMapUI)
        .Field("uiColor", &MiniMapKuai::uiColor)
        .Field("mapSprite", &MiniMapKuai::mapSprite);
}

void MiniMapKuai::Register() {
    if (MiniMap::single) MiniMap::single->AddMapKuai(this);
}

// Both hooks register, so a minimap created after the block was enabled is still joined, and
// AddMapKuai can receive the same block twice.
void MiniMapKuai::Start() { Register(); }
void MiniMapKuai::OnEnable() { Register(); }
void MiniMapKuai::OnDisable() {
    if (MiniMap::single) MiniMap::single->RemoveMapKuai(this);
}
