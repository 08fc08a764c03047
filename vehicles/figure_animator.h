#pragma once
#include <map>
#include <string>

#include "engine/core/behaviour.h"

// Stand-in for an animation controller until the engine has one: it keeps the figure's current
// state per the last cross-fade, the last trigger fired and its integer parameters, so figure logic can be driven and
// checked. A real animator replaces this class behind the same calls.
class FigureAnimator : public engine::Behaviour {
    ENGINE_COMPONENT(FigureAnimator, engine::Behaviour)
public:
    std::string currentState;
    std::string lastTrigger;
    int crossFadeCount = 0;
    int triggerCount = 0;

    // Only layer 0 exists on the figures.
    bool IsInState(const std::string& state, int layer = 0) const { return layer == 0 && currentState == state; }
    void CrossFade(const std::string& state, float normalizedTransitionTime);
    void SetTrigger(const std::string& trigger);
    // Integer parameters (the plane's "GearState"); an unset one reads 0.
    void SetInteger(const std::string& name, int value) { integers[name] = value; }
    int GetInteger(const std::string& name) const {
        auto it = integers.find(name);
        return it == integers.end() ? 0 : it->second;
    }

    std::map<std::string, int> integers;
};
