/*
 * Moves the object to the scene's top level, keeping its place in the world.
 */
#include "levels/props/set_parent.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(SetParent)
void SetParent::Reflect(engine::TypeBuilder<SetParent>& t) { t.Method("Init", &SetParent::Init); }

void SetParent::Start() { Init(); }

void SetParent::Init() { transform->SetParent(nullptr, true); }
