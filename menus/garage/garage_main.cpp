/*
 * Runs the city scene check when the garage scene starts; the screen shell only registers its
 * type.
 */
#include "menus/garage/garage_main.h"

#include "engine/core/reflection.h"
#include "framework/core/city_scene.h"

ENGINE_REGISTER(GarageMain)
void GarageMain::Reflect(engine::TypeBuilder<GarageMain>&) {}

ENGINE_REGISTER(GarageW)
void GarageW::Reflect(engine::TypeBuilder<GarageW>&) {}

void GarageMain::Start() { CityScene::CheckCityScene(); }
