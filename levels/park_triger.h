#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A counting trigger of a parking cell: counts entering colliders whose object is named
// `ParkObjName` and remembers the last one; anything of that name leaving resets the count.
class ParkTriger : public engine::Behaviour {
    ENGINE_COMPONENT(ParkTriger, engine::Behaviour)
public:
    std::string ParkObjName = "ParkCube";
    int hitCount = 0;
    engine::Ref<engine::GameObject> target;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
