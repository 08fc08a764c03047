#pragma once
#include "engine/core/transform.h"

// The cab's two wipers: switched on they sweep to and fro without end; switched off they return
// to rest in half a second. Either wiper may be absent.
void SwingWipers(engine::Transform* right, engine::Transform* left, bool on);
