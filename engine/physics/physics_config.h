#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// World-wide physics settings from content/physics.json:
//   { "gravity": [0, -9.81, 0], "queriesHitTriggers": true,
//     "ignoreLayerCollisions": [["Trigger", "Ground"], ...] }   (layer names or numbers)
struct PhysicsConfig {
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    std::vector<std::pair<int, int>> ignoredLayerPairs;

    // A missing file gives the defaults; a malformed file, or an entry naming an unknown layer,
    // logs one line and keeps the defaults for what it could not read.
    static PhysicsConfig Load(const std::string& path);
};

}  // namespace engine
