/*
 * Registers the truck-start flag with the engine's reflection under its own name.
 */
#include "levels/rule/level_connect_info.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(LevelConnectInfo)
void LevelConnectInfo::Reflect(engine::TypeBuilder<LevelConnectInfo>& t) {
    t.Field("isTruckStart", &LevelConnectInfo::isTruckStart);
}
