/*
 * Registers the component and exposes no fields or methods to content.
 */
#include "framework/core/city_scene.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(CityScene)
void CityScene::Reflect(engine::TypeBuilder<CityScene>&) {}
