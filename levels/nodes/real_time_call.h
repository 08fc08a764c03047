#pragma once
#include <functional>

#include "engine/core/behaviour.h"

// Calls `call` after `seconds` of real time (independent of the time scale, so it also runs while
// the game is frozen), unless `owner` is gone by then.
void CallAfterRealSeconds(engine::Behaviour* owner, float seconds, std::function<void()> call);
