#pragma once
#include <map>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_ik.h"
#include "engine/animation/clip_pose.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

// Plays a controller's states on the object's children: one state at a time, cross-fading from the
// previous one over a fade's length, each state's clip at the state's speed times `speed`.
// Transitions of the controller fire on their parameters (triggers are used up by the transition
// that takes them) and exit times; game code can also cross-fade or play by state name. Parameters
// can be set and read without a controller (an unset one reads 0 / false), so logic that only
// drives parameters runs on bare figures too. Runs after Update, so a change made in Update shows in
// the same frame. After the pose, while any handler is added, the inverse-kinematics pass runs
// (see AnimatorIK) on the limb ends named by `leftFoot`, `rightFoot`, `leftHand`, `rightHand`,
// each limb of `ikBones` bones (1 or 2); it runs on bare figures too.
class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator, Behaviour)
public:
    Ref<AnimatorController> controller;
    float speed = 1;
    Ref<Transform> leftFoot;
    Ref<Transform> rightFoot;
    Ref<Transform> leftHand;
    Ref<Transform> rightHand;
    int ikBones = 2;

    // Jumps to a state at once (no fade), at normalised time 0. An unknown state is logged and ignored.
    void Play(const std::string& state);
    // Fades to a state over `fadeSeconds`; the named state is current from now on.
    void CrossFade(const std::string& state, float fadeSeconds);

    const std::string& CurrentStateName() const { return currentName_; }
    bool IsInState(const std::string& state, int layer = 0) const {
        return layer == 0 && currentName_ == state;
    }
    bool IsInTransition() const { return fadeSeconds_ > 0 && fadeElapsed_ < fadeSeconds_; }
    // Play time of the current state over its clip's length (grows past 1 while it loops).
    float NormalizedTime() const;
    // How many times a state was entered (played or faded to) since the start.
    int StateChanges() const { return stateChanges_; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Limb goals; set them from a handler's OnAnimatorIK (each pass starts them at weight 0).
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { ik_.At(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { ik_.At(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { ik_.At(goal).positionWeight = weight; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { ik_.At(goal).rotationWeight = weight; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return ik_.At(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return ik_.At(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_.At(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return ik_.At(goal).rotationWeight; }
    void AddIKHandler(Behaviour* owner, AnimatorIKHandler* handler) { ik_.AddHandler(owner, handler); }
    void RemoveIKHandler(const Behaviour* owner) { ik_.RemoveHandler(owner); }

    void Awake() override;
    void LateUpdate() override;

private:
    struct Value {
        float number = 0;  // floats, and ints and bools as 0/1
        bool trigger = false;
    };
    struct Playing {
        const AnimatorController::State* state = nullptr;
        float seconds = 0;
    };
    void EnsureStarted();
    void Enter(const AnimatorController::State& state, float fadeSeconds);
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    void TakeTransitions();
    float StateSpeed(const AnimatorController::State& state) const;
    void WritePose();

    std::map<std::string, Value> values_;
    Playing current_;
    Playing previous_;
    std::string currentName_;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    int stateChanges_ = 0;
    bool started_ = false;
    ClipPose pose_;
    AnimatorIK ik_;
};

}  // namespace engine
