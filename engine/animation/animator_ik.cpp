/*
 * Bends limbs toward goals on top of the pose already written. RunPass undoes its bends from the
 * last pass, resets the goals, lets the handlers fill them in, then solves each limb whose end is
 * given. Rotations change through Turn, which logs the bone's local rotation before and after in
 * bends_ for TakeBackBends to use next time. Removing a handler only empties its owner; the entry
 * is erased later.
 */
#include "engine/animation/animator_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

// No tolerance: any other rotation written since the bend counts as a new pose and is left alone.
bool SameExactly(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Any direction at right angles to `dir` (a unit vector).
Vector3 AnyPerpendicular(Vector3 dir) {
    Vector3 side = Vector3::Cross(dir, Vector3::Forward());
    // Near the forward axis the first cross product almost vanishes and has no usable direction;
    // the right axis is then far from parallel.
    if (side.SqrMagnitude() < kTiny) side = Vector3::Cross(dir, Vector3::Right());
    return side.Normalized();
}

}  // namespace

void AnimatorIK::AddHandler(Behaviour* owner, AnimatorIKHandler* handler) {
    if (!owner || !handler) return;
    std::erase_if(handlers_, [](const Handler& entry) { return !entry.owner; });
    // Adding an owner again replaces its handler, so it is still called once a pass.
    for (Handler& entry : handlers_)
        if (entry.owner.Get() == owner) {
            entry.handler = handler;
            return;
        }
    handlers_.push_back({Ref<Behaviour>(owner), handler});
}

void AnimatorIK::RemoveHandler(const Behaviour* owner) {
    // Marked only: the pass may be walking the list; it drops the marked entries afterwards.
    for (Handler& entry : handlers_)
        if (entry.owner.Get() == owner) entry.owner = Ref<Behaviour>();
}

bool AnimatorIK::Active() const {
    // Once the last handler is gone, one more pass takes the bends back; its goals stay at weight
    // 0, so it logs none and this turns false.
    return !bends_.empty() || std::any_of(handlers_.begin(), handlers_.end(), [](const Handler& entry) { return entry.owner != nullptr; });
}

void AnimatorIK::TakeBackBends() {
    // Newest first, for a bone turned twice, A to B to C: C goes back to B, then B matches the
    // older entry and goes back to A. Oldest first would stop at B.
    for (auto it = bends_.rbegin(); it != bends_.rend(); ++it)
        if (Transform* bone = it->bone.Get(); bone && SameExactly(bone->LocalRotation(), it->after))
            bone->SetLocalRotation(it->before);
    bends_.clear();
}

void AnimatorIK::Turn(Transform& bone, Quaternion worldTurn) {
    Bend bend{Ref<Transform>(&bone), bone.LocalRotation(), {}};
    bone.SetRotation(worldTurn * bone.Rotation());
    // Read back rather than computed, since TakeBackBends needs an exact match with what the bone
    // reports.
    bend.after = bone.LocalRotation();
    bends_.push_back(bend);
}

void AnimatorIK::RunPass(const std::array<Transform*, 4>& limbEnds, int bones) {
    TakeBackBends();
    for (Goal& goal : goals_) goal = Goal{};
    // By index: a handler may remove itself during its call.
    for (size_t i = 0; i < handlers_.size(); ++i)
        if (handlers_[i].owner) handlers_[i].handler->OnAnimatorIK(0);
    std::erase_if(handlers_, [](const Handler& entry) { return !entry.owner; });
    for (size_t i = 0; i < goals_.size(); ++i)
        if (limbEnds[i]) SolveLimb(*limbEnds[i], bones, goals_[i]);
}

void AnimatorIK::SolveLimb(Transform& end, int bones, const Goal& goal) {
    Transform* lower = end.Parent();
    if (!lower) return;
    if (goal.positionWeight > 0) {
        const float weight = std::min(goal.positionWeight, 1.0f);
        const Vector3 target = Vector3::Lerp(end.Position(), goal.position, weight);
        // Without a grandparent, a two-bone limb is solved as a one-bone limb.
        Transform* upper = bones >= 2 ? lower->Parent() : nullptr;
        if (!upper) {
            Turn(*lower, Quaternion::FromToRotation(end.Position() - lower->Position(), target - lower->Position()));
        } else {
            const Vector3 root = upper->Position(), joint = lower->Position(), tip = end.Position();
            const float upperLength = Vector3::Distance(root, joint), lowerLength = Vector3::Distance(joint, tip);
            const Vector3 toTarget = target - root;
            float reach = toTarget.Magnitude();
            if (upperLength > kTiny && lowerLength > kTiny && reach > kTiny) {
                const Vector3 dir = toTarget / reach;
                // The two bones and the reach must form a triangle. With lengths 0.5 and 0.4, a
                // target 2 away is treated as just under 0.9, and one 0.05 away as just over 0.1.
                reach = std::clamp(reach, std::fabs(upperLength - lowerLength) + kTiny, upperLength + lowerLength - kTiny);
                // Keep the side the limb already bends to.
                Vector3 bendSide = (joint - root) - dir * Vector3::Dot(joint - root, dir);
                bendSide = bendSide.SqrMagnitude() > kTiny * kTiny ? bendSide.Normalized() : AnyPerpendicular(dir);
                // Law of cosines for the angle at the root: with both lengths and the reach 1, the
                // cosine is 0.5, so the joint lies 0.5 along dir and about 0.87 to the bend side.
                float cosRoot = (upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                                (2 * upperLength * reach);
                cosRoot = std::clamp(cosRoot, -1.0f, 1.0f);
                const float sinRoot = std::sqrt(1 - cosRoot * cosRoot);
                const Vector3 newJoint = root + dir * (upperLength * cosRoot) + bendSide * (upperLength * sinRoot);
                Turn(*upper, Quaternion::FromToRotation(joint - root, newJoint - root));
                // Turning the upper bone has moved the joint and the end, so their positions are
                // read afresh here, not taken from joint and tip.
                Turn(*lower, Quaternion::FromToRotation(end.Position() - lower->Position(), target - lower->Position()));
            }
        }
    }
    // Comes after the position solve, whose turns of the parent bones also carry the end's
    // rotation along.
    if (goal.rotationWeight > 0) {
        const Quaternion wanted = Quaternion::Slerp(end.Rotation(), goal.rotation, goal.rotationWeight);
        Turn(end, wanted * Quaternion::Inverse(end.Rotation()));
    }
}

}  // namespace engine
