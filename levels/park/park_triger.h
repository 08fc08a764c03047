#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// One counting volume of a parking bay (its centre or a side): counts park markers, the vehicle
// parts whose object is named `ParkObjName`, and remembers the last one that came in.
class ParkTriger : public engine::Behaviour {
    ENGINE_COMPONENT(ParkTriger, engine::Behaviour)
public:
    int hitCount = 0;
    engine::Ref<engine::Transform> target;
    std::string ParkObjName = "ParkCube";

    void OnTriggerEnter(engine::Collider* other) override;
    // Any marker leaving empties the count: the bay then treats the volume as empty even when a
    // second marker is still inside, which is how the game has always judged a bay.
    void OnTriggerExit(engine::Collider* other) override;
    // A volume switched off hears no exits; switched on again, the markers inside enter anew.
    void OnDisable() override;
};
