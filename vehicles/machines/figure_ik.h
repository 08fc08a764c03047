#pragma once
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

// The limbs a humanoid figure can pin, and the joints it can steer.
enum class AvatarIKGoal : int { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint : int { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

// The inverse-kinematics side of a figure's animator: per-limb goals (position and rotation with
// weights) and per-joint hints (position with weight), as an IK pass sets them. After each pass it
// moves the figure's limb ends from their rest pose toward their goals by the weights; the
// figures are simple enough that no bone chain needs solving.
class FigureIK : public engine::Behaviour {
    ENGINE_COMPONENT(FigureIK, engine::Behaviour)
public:
    struct Goal {
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::Identity();
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    struct Hint {
        engine::Vector3 position;
        float weight = 0;
    };

    // The limb ends, each optional.
    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;

    void SetIKPosition(AvatarIKGoal goal, engine::Vector3 position) { At(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, engine::Quaternion rotation) { At(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { At(goal).positionWeight = weight; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { At(goal).rotationWeight = weight; }
    void SetIKHintPosition(AvatarIKHint hint, engine::Vector3 position) { At(hint).position = position; }
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight) { At(hint).weight = weight; }
    const Goal& GetGoal(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)]; }
    const Hint& GetHint(AvatarIKHint hint) const { return hints_[static_cast<size_t>(hint)]; }

    // Places the limb ends by the goals of the last pass.
    void ApplyGoals();

    void Awake() override;

private:
    engine::Transform* Limb(size_t goal) const;
    Goal& At(AvatarIKGoal goal) { return goals_[static_cast<size_t>(goal)]; }
    Hint& At(AvatarIKHint hint) { return hints_[static_cast<size_t>(hint)]; }
    std::array<Goal, 4> goals_{};
    std::array<Hint, 4> hints_{};
    std::array<engine::Vector3, 4> restPositions_{};
    std::array<engine::Quaternion, 4> restRotations_{};
};
