/*
 * Ties an icon's presence on the minimap to its component being enabled, passing each request to
 * the shared minimap instance. The add and remove calls are also exposed by name through
 * reflection.
 */
#include "levels/ui/minimap/mini_map_point.h"

#include "engine/core/reflection.h"
#include "levels/ui/minimap/mini_map.h"

ENGINE_REGISTER(MiniMapPoint)
void MiniMapPoint::Reflect(engine::TypeBuilder<MiniMapPoint>& t) {
    t.Field("type", &MiniMapPoint::type)
        .Field("pointSptite", &MiniMapPoint::pointSptite)
        .Field("inMiniMapUI", &MiniMapPoint::inMiniMapUI)
        .Field("uiColor", &MiniMapPoint::uiColor)
        .Field("alwaysShow", &MiniMapPoint::alwaysShow)
        .Field("width", &MiniMapPoint::width)
        .Field("height", &MiniMapPoint::height)
        .Method("AddMapPoint", &MiniMapPoint::AddMapPoint)
        .Method("RemoveMapPoint", &MiniMapPoint::RemoveMapPoint);
}

// With no minimap the request is dropped, not remembered. The same point can be passed twice, once
// from enabling and once from starting.
void MiniMapPoint::AddMapPoint() {
    if (MiniMap::single) MiniMap::single->AddPoint(this);
}

void MiniMapPoint::RemoveMapPoint() {
    if (MiniMap::single) MiniMap::single->RemovePoint(this);
}

// Registering at start as well catches a minimap that was made after this point was enabled.
void MiniMapPoint::Start() { AddMapPoint(); }
void MiniMapPoint::OnEnable() { AddMapPoint(); }
void MiniMapPoint::OnDisable() { RemoveMapPoint(); }
