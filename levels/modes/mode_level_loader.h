#pragma once
#include <string>

#include "engine/core/behaviour.h"

// Brings a mode's level content into the level scene when that mode is played: the level scene
// holds every mode's root, inactive, and the display router wakes only the current one, so the
// levels of the modes not played are never read or built. The instance goes below this object
// under the content's own name (paths such as "Root/Plane_Level1/..." hold), and the level rule
// is handed the roads the ring runs follow when the content has them.
class ModeLevelLoader : public engine::Behaviour {
    ENGINE_COMPONENT(ModeLevelLoader, engine::Behaviour)
public:
    // The content template, a resource path ("Level/Plane/Plane_Level1").
    std::string level;

    void Awake() override;
};
