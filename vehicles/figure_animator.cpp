/*
 * Records animation requests instead of playing them: a cross-fade changes the state at once,
 * ignoring its transition time, and repeated requests still raise the counters.
 */
#include "vehicles/figure_animator.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(FigureAnimator)
void FigureAnimator::Reflect(engine::TypeBuilder<FigureAnimator>& t) {
    t.Field("currentState", &FigureAnimator::currentState).Method("SetTrigger", &FigureAnimator::SetTrigger);
}

void FigureAnimator::CrossFade(const std::string& state, float) {
    currentState = state;
    ++crossFadeCount;
}

void FigureAnimator::SetTrigger(const std::string& trigger) {
    lastTrigger = trigger;
    ++triggerCount;
}
