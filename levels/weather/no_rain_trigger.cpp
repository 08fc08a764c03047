/*
 * Makes a trigger volume a rain switch: a collider named "ParkCube" asks the scene changer to stop
 * the rain on entering and to start it on leaving; others are ignored.
 */
#include "levels/weather/no_rain_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

ENGINE_REGISTER(NoRainTrigger)
void NoRainTrigger::Reflect(engine::TypeBuilder<NoRainTrigger>& t) {
    t.Field("sceneChanger", &NoRainTrigger::sceneChanger);
}

void NoRainTrigger::OnTriggerEnter(engine::Collider* other) {
    if (other && sceneChanger && other->gameObject->Name() == "ParkCube") sceneChanger->StopRain();
}

void NoRainTrigger::OnTriggerExit(engine::Collider* other) {
    if (other && sceneChanger && other->gameObject->Name() == "ParkCube") sceneChanger->StartRain();
}
