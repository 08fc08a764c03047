#pragma once
#include "engine/core/behaviour.h"

// Base of every component that hears back from the advertising facade. The hooks do nothing here;
// derived screens override the ones they care about.
class SDKComponent : public engine::Behaviour {
    ENGINE_COMPONENT(SDKComponent, engine::Behaviour)
public:
    // The facade's refresh of ad-aware components (after a switch changed).
    virtual void FreashData() {}
    // A finished Twitter post; nobody calls it yet.
    virtual void TwPostSucceeded() {}
    // A finished Facebook post; nobody calls it yet.
    virtual void FBPostSucceeded() {}
    // A rewarded advertisement requested with this component as target has paid out.
    virtual void OnRewardAdCompleted() {}
};
