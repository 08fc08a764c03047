/*
 * Reports a crash to the level rule when a collider named "ParkCube" enters or leaves the volume;
 * both events share one handler, which drops other colliders.
 */
#include "levels/world/dead_zone.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "levels/car_park_game_rule.h"

ENGINE_REGISTER(DeadZone)
void DeadZone::Reflect(engine::TypeBuilder<DeadZone>& t) { t.Field("color", &DeadZone::color); }

void DeadZone::Crash(engine::Collider* other) {
    if (!other || other->gameObject->Name() != "ParkCube") return;
    // One pass through the zone can call this twice, so CarDead has to bear repeated calls.
    if (CarParkGameRule::single) CarParkGameRule::single->CarDead();
    else engine::Log::Warning("DeadZone " + gameObject->Name() + ": no level rule to crash.", gameObject);
}

void DeadZone::OnTriggerEnter(engine::Collider* other) { Crash(other); }
void DeadZone::OnTriggerExit(engine::Collider* other) { Crash(other); }
