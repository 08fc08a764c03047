/*
 * Registers the component for reflection with no fields or methods exposed.
 */
#include "levels/mini_map_point.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(MiniMapPoint)
void MiniMapPoint::Reflect(engine::TypeBuilder<MiniMapPoint>&) {}
