#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "levels/bus/get_on_bus_node.h"
#include "levels/people/dance_people.h"

// A trigger in front of a boarding stop: when the player's bus comes in, between one and all but
// one of the waiting passengers (from the front of the queue) wave; again only after it has left.
class HandUP : public engine::Behaviour {
    ENGINE_COMPONENT(HandUP, engine::Behaviour)
public:
    std::vector<engine::Ref<DancePeople>> person;
    bool HandUpFlag = true;
    engine::Ref<GetOnBusNode> getOnBusNode;
    int aa = 0;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
