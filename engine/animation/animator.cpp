/*
 * Each LateUpdate advances the play time of the current state and, during a fade, of the state it
 * left, has pose_ blend their clips, runs the inverse-kinematics pass on top of that pose, and
 * only then looks for a transition. Play, CrossFade and TakeTransitions change state through
 * Enter, which moves the current state into the previous slot and restarts the fade. Parameters
 * live in values_ by name and feed both transition conditions and state speeds. States are held as
 * pointers into the controller's list, so that list must not be rebuilt while a figure plays.
 */
#include "engine/animation/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_REGISTER(Animator)

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("leftFoot", &Animator::leftFoot)
        .Field("rightFoot", &Animator::rightFoot)
        .Field("leftHand", &Animator::leftHand)
        .Field("rightHand", &Animator::rightHand)
        .Field("ikBones", &Animator::ikBones)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play);
}

void Animator::Awake() {
    // ClipPose resolves curve paths from this root when a clip is first sampled, so it is set
    // before anything can play.
    pose_.SetRoot(transform);
    EnsureStarted();
}

void Animator::EnsureStarted() {
    // Stays unstarted while there is no controller, so one assigned after Awake is picked up by
    // the next Play, CrossFade or LateUpdate.
    if (started_ || !controller) return;
    started_ = true;
    for (auto& parameter : controller->parameters) {
        Value& value = values_[parameter.name];
        if (parameter.type == AnimatorParameterType::Float)
            value.number = parameter.defaultFloat;
        else if (parameter.type == AnimatorParameterType::Int)
            value.number = static_cast<float>(parameter.defaultInt);
        else if (parameter.type == AnimatorParameterType::Bool)
            value.number = parameter.defaultBool ? 1.0f : 0.0f;
    }
    if (currentName_.empty())
        if (const auto* state = controller->DefaultState()) Enter(*state, 0);
}

void Animator::Enter(const AnimatorController::State& state, float fadeSeconds) {
    // Only two states are kept: entering C while A still fades to B makes B the source and drops
    // A.
    previous_ = current_;
    current_ = {&state, 0};
    currentName_ = state.name;
    // With no state to fade from, the length becomes 0, which makes IsInTransition false; the new
    // state then shows at full weight and WritePose does not divide by 0.
    fadeSeconds_ = previous_.state ? fadeSeconds : 0;
    fadeElapsed_ = 0;
    ++stateChanges_;
}

void Animator::Play(const std::string& state) {
    EnsureStarted();
    const auto* found = controller ? controller->FindState(state) : nullptr;
    if (!found) {
        Log::Warning("Animator: no state \"" + state + "\"", gameObject);
        return;
    }
    Enter(*found, 0);
}

void Animator::CrossFade(const std::string& state, float fadeSeconds) {
    // On a call made before Awake this enters the default state first, so the fade has a state to
    // start from.
    EnsureStarted();
    const auto* found = controller ? controller->FindState(state) : nullptr;
    if (!found) {
        // A figure without a controller still tells which state its logic asked for.
        if (!controller) {
            currentName_ = state;
            ++stateChanges_;
            return;
        }
        Log::Warning("Animator: no state \"" + state + "\"", gameObject);
        return;
    }
    Enter(*found, fadeSeconds);
}

float Animator::NormalizedTime() const {
    // Without a clip the result stays 0, so an exit time above 0 is not reached from such a state.
    if (!current_.state || !current_.state->clip || current_.state->clip->length <= 0) return 0;
    return current_.seconds / current_.state->clip->length;
}

void Animator::SetTrigger(const std::string& name) {
    // Writing creates the entry, so names the controller does not declare are stored too; the
    // readers use find and leave the map unchanged.
    values_[name].trigger = true;
}
void Animator::ResetTrigger(const std::string& name) {
    values_[name].trigger = false;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second.trigger;
}
void Animator::SetFloat(const std::string& name, float value) {
    values_[name].number = value;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0 : it->second.number;
}
void Animator::SetInteger(const std::string& name, int value) {
    values_[name].number = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    // The cast cuts toward zero: a parameter set to 2.7 with SetFloat reads as 2 here.
    return static_cast<int>(GetFloat(name));
}
void Animator::SetBool(const std::string& name, bool value) {
    values_[name].number = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0;
}

// Every condition must hold. An empty list passes, which is what lets a transition fire on its
// exit time alone.
bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    using Mode = AnimatorController::ConditionMode;
    for (auto& condition : transition.conditions) {
        auto it = values_.find(condition.parameter);
        // A parameter that was never set is judged as 0 and not triggered, so IfNot holds for it
        // and Greater than 0 does not.
        Value value = it == values_.end() ? Value{} : it->second;
        const auto* parameter = controller->FindParameter(condition.parameter);
        bool isTrigger = parameter && parameter->type == AnimatorParameterType::Trigger;
        bool on = isTrigger ? value.trigger : value.number != 0;
        bool holds = false;
        switch (condition.mode) {
            case Mode::If:
                holds = on;
                break;
            case Mode::IfNot:
                holds = !on;
                break;
            case Mode::Greater:
                holds = value.number > condition.threshold;
                break;
            case Mode::Less:
                holds = value.number < condition.threshold;
                break;
            case Mode::Equals:
                // Compares floats exactly. Small whole numbers from SetInteger match reliably,
                // while a value summed up in fractions may just miss the threshold.
                holds = value.number == condition.threshold;
                break;
            case Mode::NotEqual:
                holds = value.number != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransitions() {
    // List order is priority: the first transition that gets past all the checks ends the scan.
    for (auto& transition : controller->transitions) {
        bool fromAny = transition.from.empty();
        // A transition from any state is skipped while its target is current; otherwise it would
        // restart that state each frame its conditions held.
        if (fromAny ? transition.to == currentName_ : transition.from != currentName_) continue;
        // Measured over total play time, not within one loop: with a 2 s clip and exit time 0.9
        // this lets the transition through from 1.8 s on, in later loops too.
        if (transition.hasExitTime && NormalizedTime() < transition.exitTime) continue;
        // With neither a condition nor an exit time, nothing would hold the transition back, so it
        // is not taken.
        if (transition.conditions.empty() && !transition.hasExitTime) continue;
        if (!ConditionsHold(transition)) continue;
        // Triggers are used up only after all conditions held, so one set early waits while an
        // exit time or another condition still blocks.
        for (auto& condition : transition.conditions) {
            const auto* parameter = controller->FindParameter(condition.parameter);
            if (parameter && parameter->type == AnimatorParameterType::Trigger)
                values_[condition.parameter].trigger = false;
        }
        if (const auto* target = controller->FindState(transition.to))
            Enter(*target, transition.durationSeconds);
        return;  // one transition a frame
    }
}

float Animator::StateSpeed(const AnimatorController::State& state) const {
    // A speed of 1.5 with its parameter at 2 gives 3; a named parameter at 0 holds the state
    // still.
    return state.speed * (state.speedParameter.empty() ? 1.0f : GetFloat(state.speedParameter));
}

void Animator::LateUpdate() {
    EnsureStarted();
    const bool playing = controller && current_.state;
    if (playing) {
        float dt = Time::deltaTime * speed;
        current_.seconds += dt * StateSpeed(*current_.state);
        // A fade length above 0 implies that Enter had a source state, so previous_.state can be
        // dereferenced here. The fade clock ignores state speeds but follows the animator's: at
        // speed 2, a 0.2 s fade is over after 0.1 s of delta time.
        if (IsInTransition()) {
            fadeElapsed_ += dt;
            previous_.seconds += dt * StateSpeed(*previous_.state);
        }
        // The pose of this frame's state first: a state left on its exit time shows its last pose.
        WritePose();
    }
    if (ik_.Active()) ik_.RunPass({leftFoot.Get(), rightFoot.Get(), leftHand.Get(), rightHand.Get()}, ikBones);
    if (playing) TakeTransitions();
}

void Animator::WritePose() {
    pose_.Begin();
    // Tested again after the clock moved on: a 0.1 s fade that goes from 0.08 to 0.11 s is over,
    // so the old clip is not sampled and the blend is 1. At 0.025 s the blend would be 0.25.
    bool fading = IsInTransition() && previous_.state;
    if (fading && previous_.state->clip)
        pose_.Sample(*previous_.state->clip, previous_.state->clip->WrapTime(previous_.seconds), false);
    if (current_.state->clip)
        pose_.Sample(*current_.state->clip, current_.state->clip->WrapTime(current_.seconds), true);
    pose_.Apply(fading ? fadeElapsed_ / fadeSeconds_ : 1.0f);
}

}  // namespace engine
