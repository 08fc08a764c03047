/*
 * Finds states and parameters by linear scan, the first of any duplicate names winning; the
 * returned pointers last only while the lists are not reallocated.
 */
#include "engine/animation/animator_controller.h"

namespace engine {

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (auto& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const {
    for (auto& parameter : parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

const AnimatorController::State* AnimatorController::DefaultState() const {
    // A name that matches no state also falls back to the first one.
    if (const State* named = FindState(defaultState)) return named;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
