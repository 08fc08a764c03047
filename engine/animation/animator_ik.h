#pragma once
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class Behaviour;
class Transform;

// The limbs whose ends an animator's inverse-kinematics pass can steer.
enum class AvatarIKGoal : int { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// A component that sets limb goals during an animator's inverse-kinematics pass.
class AnimatorIKHandler {
public:
    virtual void OnAnimatorIK(int layerIndex) = 0;

protected:
    ~AnimatorIKHandler() = default;
};

// The inverse-kinematics pass of one animator, run after the animator has written the frame's
// pose. Goals start each pass at weight 0; the handlers then set them, and every limb whose goal
// has weight bends toward it: the point the limb end aims at is its posed position moved toward
// the goal by the position weight. A limb of two bones (the end's parent and grandparent: knee and
// hip, elbow and shoulder) is solved exactly in the plane it already bends in, reach clamped to
// the limb's length; a one-bone limb (the figures' stiff arms and legs) turns at its pivot to point
// at the target. The end then turns toward the goal's rotation by the rotation weight. A pass
// takes back its own bends first where nothing posed the bone since, so the bends never pile up
// on parts that no clip drives.
class AnimatorIK {
public:
    struct Goal {
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    Goal& At(AvatarIKGoal goal) { return goals_[Index(goal)]; }
    const Goal& At(AvatarIKGoal goal) const { return goals_[Index(goal)]; }

    // `handler` (the component `owner`) is called in each pass until removed or destroyed.
    void AddHandler(Behaviour* owner, AnimatorIKHandler* handler);
    void RemoveHandler(const Behaviour* owner);
    // Whether a pass has anything to do: a handler, or bends of the last pass to take back.
    bool Active() const;

    // Limb ends by goal (any may be none); `bones` is 1 or 2 per limb.
    void RunPass(const std::array<Transform*, 4>& limbEnds, int bones);

private:
    struct Handler {
        Ref<Behaviour> owner;
        AnimatorIKHandler* handler = nullptr;
    };
    struct Bend {
        Ref<Transform> bone;
        Quaternion before;
        Quaternion after;
    };
    static size_t Index(AvatarIKGoal goal) { return static_cast<size_t>(goal) & 3u; }
    void TakeBackBends();
    void SolveLimb(Transform& end, int bones, const Goal& goal);
    void Turn(Transform& bone, Quaternion worldTurn);

    std::array<Goal, 4> goals_{};
    std::vector<Handler> handlers_;
    std::vector<Bend> bends_;
};

}  // namespace engine
