#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "levels/park_triger.h"

// A parking bay: when the parked object has been on the centre trigger, touching none of the side
// triggers, for `completeTime` seconds, the bay sends the message `SendMessageUpwards` ("ParkOK")
// with that object, up through its parents when `useSendMessageUpwards`, else to its own object.
class ParkArea : public engine::Behaviour {
    ENGINE_COMPONENT(ParkArea, engine::Behaviour)
public:
    engine::Ref<ParkTriger> center;
    std::vector<engine::Ref<ParkTriger>> sides;
    float completeTime = 1;
    std::string SendMessageUpwards = "ParkOK";
    bool useSendMessageUpwards = true;
    bool haveReset = false;
    bool doReset = false;
    float waitTime = 1;
    bool isSuccess = false;
    float progress = 0;
    float time = 0;

    void ResetArea();

    void Update() override;

private:
    float idleSeconds_ = 0;
};
