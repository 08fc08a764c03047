#pragma once

namespace engine {
class GameObject;
}

// The forklift boxes ride on their truck or body until it is parked or unhitched: the first box
// area found under `holder` (depth first) lets them go.
void FreeForkliftBoxesUnder(engine::GameObject* holder);
