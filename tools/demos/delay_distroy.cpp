/*
 * Hands its own object to engine::Destroy as soon as Start runs, with dalaySecond as the delay.
 */
#include "tools/demos/delay_distroy.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(DelayDistroy)
void DelayDistroy::Reflect(engine::TypeBuilder<DelayDistroy>& t) { t.Field("dalaySecond", &DelayDistroy::dalaySecond); }

void DelayDistroy::Start() { engine::Destroy(gameObject, dalaySecond); }
