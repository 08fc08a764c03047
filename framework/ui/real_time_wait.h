#pragma once
#include "engine/core/routine.h"

// A wait routine that ends once `seconds` of real time (time since start-up, untouched by the
// time scale) have passed since it started; used where play may be frozen.
engine::Routine WaitRealSeconds(float seconds);
