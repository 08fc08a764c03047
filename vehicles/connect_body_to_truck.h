#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A parking bay for a detachable body: when a truck has parked there ("ParkOK"), the truck is
// pulled so that its "Connect" point meets the body, and the body is hitched to it.
class ConnectBodyToTruck : public engine::Behaviour {
    ENGINE_COMPONENT(ConnectBodyToTruck, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> body;

    // `target` is the parked vehicle's part that the bay detected. A truck without a "Connect"
    // child, or a bay without a body, is a content error: logged, and nothing is hitched.
    void ParkOK(engine::GameObject* target);
    void CarReset();
    void Reset();

    void Awake() override;
};
