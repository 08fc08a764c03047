/*
 * Shows one map in large: Show writes its name and picture and matches the lock to its state,
 * skipping whichever control is unset.
 */
#include "menus/older/map_view_info.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(MapViewInfo)
void MapViewInfo::Reflect(engine::TypeBuilder<MapViewInfo>& t) {
    t.Field("name", &MapViewInfo::name).Field("view", &MapViewInfo::view).Field("lockImage", &MapViewInfo::lockImage);
}

void MapViewInfo::Show(engine::Sprite* sprite, const std::string& mapName, bool lockmap) {
    if (name) name->SetText(mapName);
    if (view) {
        view->SetSprite(sprite);
        // Half grey dims a locked picture; alpha stays 1.
        view->SetColor(lockmap ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White());
    }
    if (lockImage) lockImage->SetEnabled(lockmap);
}
